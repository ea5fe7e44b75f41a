// Where the game's data and fonts are found: the folders searched for the data, in order,
// and a font file by family and style through fontconfig.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace ic {

// The folder the running executable lies in ("" if it cannot be told).
std::string executable_dir();

// The folders to look in for data holding `marker` (a sub-folder such as "sprites"), in
// order: the folder given (by option or environment) alone when there is one, else beside
// the executable (`assets/`), the installed data folder relative to it (`../share/NAME`),
// and the installed data folder the build was configured for (when given).
std::vector<std::string> data_candidates(const std::string& given, const std::string& name,
                                         const std::string& configured_datadir);

// The first candidate that holds `marker`, or nothing.
std::optional<std::string> find_data_dir(const std::vector<std::string>& candidates, const std::string& marker);

// The file of the installed font of this family and style ("Bold", "Book"), or "" when
// fontconfig knows none of that family (it would offer another family in its place).
std::string find_font_file(const std::string& family, const std::string& style);

}  // namespace ic
