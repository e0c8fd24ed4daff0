// A program whose IDL the installed compiler turned into C++ through the CMake package's function.
#include <palette.h>

#include <iostream>

int main() {
  std::cout << Palette::title << " " << static_cast<int>(Palette::favourite) << " "
            << CORBA::String_var(Palette::_tc_Colour->id()).in() << "\n";
  return 0;
}
