#pragma once
#include <cstdio>
#include <string>

namespace zandrel {

// Reads a text file line by line. A line ends at CR LF, at a lone LF or at a
// lone CR; the last line needs no ending. Reads in blocks, so files of any
// size and lines of any length stream through without loading the whole file.
class LineReader {
  public:
    explicit LineReader(const std::string& path);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    bool IsOpen() const { return file_ != nullptr; }
    // The file's size in bytes (-1 when unknown).
    long long Size() const;
    // True when another line can be read.
    bool HasLine();
    // The next line without its ending; "" at the end of the file.
    std::string Next();

  private:
    int Peek();
    int Get();

    std::FILE* file_ = nullptr;
    char buffer_[65536];
    std::size_t size_ = 0;
    std::size_t pos_ = 0;
};

}  // namespace zandrel
