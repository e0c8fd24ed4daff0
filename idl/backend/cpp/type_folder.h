// Folds the anonymous types of a definition list: of every set of anonymous definitions that generated code would
// write under one name (the same bounded string or wide string TypeCode constant, the same marshaller of a sequence,
// array or fixed type), only the first stays in the list, so that each is declared and defined once per file. Works
// once, in its constructor, on the back end's own copy of the list; changes nothing in the repository. Asks the back
// end which types can travel, so that the answers it remembers serve the folder and the writers alike.
#pragma once

#include "emit/idl_dep.h"

class CodeGenCPPUtil;

class CPPTypeFolder {
 public:
  CPPTypeFolder(IRObjSeq& list, CodeGenCPPUtil& back_end);
};
