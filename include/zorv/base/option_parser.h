// The option parser of the ORB, its services and its tools.
//
// A parser is built over a table that maps each option name, dashes included ("-ORBDebug", "--lb"), to an empty
// string for an option that takes no value, or to any other string (by convention "arg-expected") for one that takes
// a value. The value is the next word, or follows in the same word behind an "=" or directly behind a two-character
// name:
//
//   ZORVGetOpt parser({{"-v", ""}, {"-x", "arg-expected"}, {"--port", "arg-expected"}});
//   parser.parse(argc, argv);  // accepts "-v", "-x 5", "-x5", "--port=99"
//   for (const auto& [name, value] : parser.opts()) ...
//
// A failed parse writes one line on the error stream ("unknown option: ", "missing argument for option " or
// "unexpected argument for option ", followed by the word or the option's name) and answers false. A parser is used
// by one thread at a time.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

class ZORVGetOpt {
 public:
  using OptionTable = std::map<std::string, std::string>;
  using Options = std::vector<std::pair<std::string, std::string>>;

  explicit ZORVGetOpt(const OptionTable& table);

  // With ignore false, an unknown word that begins with "-" is an error, and the first word that does not ends the
  // options. With ignore true, words that are not options are skipped, to be read by a later parser. A word "--" ends
  // the options in either mode.

  // Parses argv[1] .. argv[argc-1]. On success removes what it recognised, keeping the order of the rest behind
  // argv[0], and sets argc; argv[argc] is then null. On failure leaves argc and argv as they were.
  bool parse(int& argc, char** argv, bool ignore = false);
  // The options of the ORB and its areas, each parser taking its own: parses argv[1] up to a word "--" with ignore
  // true, and removes what it recognised; the "--" and every word after it stay for the program.
  bool parse_options(int& argc, char** argv);
  // Parses a list of words.
  bool parse(const std::vector<std::string>& words, bool ignore = false);
  // Parses the words of a configuration file: words are separated by blanks and tabs, a line whose first word begins
  // with "#" is a comment, and an option's value may stand on the next line. A leading "~" stands for $HOME. A file
  // that does not exist or cannot be read, or a "~" without $HOME, holds no options.
  bool parse(const std::string& filename, bool ignore = false);

  // The options recognised by every parse so far, in order, with their values; empty for an option without value.
  // A failed parse keeps those it recognised before the failure.
  const Options& opts() const { return options_; }

 private:
  // Parses words, appending to options_; marks in removed each word it recognised.
  bool parse_words(const std::vector<std::string>& words, bool ignore, std::vector<bool>& removed);
  // The table entry named name, or null.
  const std::string* find(const std::string& name) const;

  OptionTable table_;
  Options options_;
};
