#pragma once

#include <QString>

#include <initializer_list>
#include <string>
#include <string_view>

// The user's language, as the system locale names it (LANGUAGE, LC_MESSAGES, LANG): the program's
// own translations and Qt's for its standard dialogs. Under a C or English locale nothing is
// loaded and every text stays as written.

// Loads the translations once; needs no application object, so the command line can be answered
// in the user's language before one exists.
void LoadTranslations();

// Hands the loaded translations to the running application, so that tr() and
// QCoreApplication::translate find them.
void InstallTranslations();

// The loaded translation of a text marked with QT_TRANSLATE_NOOP(context, source), or the text
// itself; usable before the application exists.
QString TranslatedText(const char* context, const char* source);

// TranslatedText with its %1, %2... %9 replaced by the arguments' own bytes in one pass, so a
// value the user typed is shown as typed, whatever it contains.
std::string TranslatedWith(const char* context, const char* source,
                           std::initializer_list<std::string_view> arguments = {});

// The folder the program's .qm files are read from, or an empty string when none was found.
QString TranslationsFolder();
