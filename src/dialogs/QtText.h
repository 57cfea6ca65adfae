#pragma once
#include <QString>
#include <string>

namespace zandrel {

// The logic's texts (UTF-8) as the windows show them.
inline QString Q(const char* text) {
    return QString::fromUtf8(text);
}
inline QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace zandrel
