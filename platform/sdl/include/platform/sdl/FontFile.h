#pragma once

#include <map>
#include <string>

struct _TTF_Font;

namespace Platform {

// One font file, opened lazily at each pixel size asked for. Needs SdlRuntime.
class FontFile {
  public:
    // Throws PlatformError when the file cannot be opened as a font.
    explicit FontFile(std::string path);
    ~FontFile();
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;

    const std::string& Path() const { return m_path; }
    _TTF_Font* AtSize(int pixelSize);
    bool HasGlyph(char32_t codePoint);

  private:
    std::string m_path;
    std::map<int, _TTF_Font*> m_sizes;
};

}  // namespace Platform
