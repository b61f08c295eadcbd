#pragma once

#include <optional>
#include <string>
#include <string_view>

// The archive address a list file names, as the loader fetches it. An address
// with a scheme ("https://…", "file://…") stands as it is. A relative name
// ("chara_0001.zip", "packs/chara_0001.zip") is taken from the folder of a
// file:// list, so a list and its archive work wherever they are copied or
// installed. Nothing when a relative name comes from any other list, or when
// it could reach outside the list's folder: each of its parts must be a plain
// name of letters, digits, '.', '_' and '-' other than "." and "..".
std::optional<std::string> ResolveArchiveAddress(std::string_view listUrl, std::string_view archiveAddress);
