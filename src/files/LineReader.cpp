/*
 * Cuts a file into lines from one block buffer: Next and HasLine see its bytes through Peek, which
 * alone refills the buffer once it is used up, while Get steps past them.
 */
#include "files/LineReader.h"

#include <sys/stat.h>

namespace zandrel {

LineReader::LineReader(const std::string& path) : file_(std::fopen(path.c_str(), "rb")) {}

LineReader::~LineReader() {
    if (file_) std::fclose(file_);
}

int LineReader::Peek() {
    if (pos_ == size_) {
        if (!file_) return EOF;
        size_ = std::fread(buffer_, 1, sizeof buffer_, file_);
        pos_ = 0;
        if (size_ == 0) return EOF;
    }
    return static_cast<unsigned char>(buffer_[pos_]);
}

int LineReader::Get() {
    const int c = Peek();
    if (c != EOF) ++pos_;
    return c;
}

long long LineReader::Size() const {
    struct stat info {};
    if (!file_ || ::fstat(::fileno(file_), &info) != 0) return -1;
    return static_cast<long long>(info.st_size);
}

bool LineReader::HasLine() {
    return Peek() != EOF;
}

std::string LineReader::Next() {
    std::string line;
    for (;;) {
        const int c = Get();
        if (c == EOF || c == '\n') break;
        if (c == '\r') {
            // Peek may fetch the next block here, so a CR that ends one block and the LF that
            // starts the next still count as one ending.
            if (Peek() == '\n') Get();
            break;
        }
        line.push_back(static_cast<char>(c));
    }
    return line;
}

}  // namespace zandrel
