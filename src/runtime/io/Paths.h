#pragma once
// Where the client keeps its own files. Each location can be redirected by an environment
// variable, so tests and development runs never touch a real user's data:
//   KX_DATA_DIR  the data directory (local storage, the encrypted credential file)
//   KX_KEY_DIR   the directory of the credential key, kept apart from the data
// Defaults follow the XDG base directories: ~/.local/share/kxfilm and ~/.config/kxfilm.

#include <filesystem>

namespace rt {

std::filesystem::path userDataDir();
std::filesystem::path userKeyDir();
// Creates the directory and its parents, the last with rights 0700. Returns whether it exists.
bool makePrivateDir(const std::filesystem::path& dir);

}  // namespace rt
