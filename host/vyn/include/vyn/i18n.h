#pragma once

#include <QString>

namespace vyn::i18n {

enum LanguageFormat {
    LanguageTag = 0, // "ja-JP"
    LocaleName = 1,  // "ja_JP"
};

// The language of the user interface.
QString language(LanguageFormat format = LocaleName);

} // namespace vyn::i18n
