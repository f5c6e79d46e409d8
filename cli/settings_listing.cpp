#include "cli/settings_listing.h"

#include <nlohmann/json.hpp>

#include <string_view>

#include "script/settings_table.h"

namespace cli {

namespace {

bool IsUtf8(const std::string& text)
{
    // The JSON writer's own check: its strict mode refuses invalid UTF-8.
    try {
        (void)nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::strict);
        return true;
    } catch (const nlohmann::json::type_error&) {
        return false;
    }
}

bool IsAscii(const std::string& text)
{
    for (const unsigned char c : text)
        if (c >= 0x80)
            return false;
    return true;
}

// The text as UTF-8: unchanged when it is UTF-8 already, else read as Latin-1.
std::string AsUtf8(const std::string& text)
{
    if (IsAscii(text) || IsUtf8(text))
        return text;
    std::string utf8;
    utf8.reserve(text.size() * 2);
    for (const unsigned char c : text) {
        if (c < 0x80) {
            utf8 += char(c);
        } else {
            utf8 += char(0xC0 | (c >> 6));
            utf8 += char(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}

// The text with each control character written as \xHH, so that printing
// it cannot drive the terminal: the bytes 0x00 to 0x1F and 0x7F, and the
// C1 controls U+0080 to U+009F as UTF-8 (0xC2 0x80 to 0xC2 0x9F). Every
// other byte stands as it is, a backslash too.
std::string Printable(std::string_view text)
{
    static constexpr char Hex[] = "0123456789abcdef";
    std::string printable;
    printable.reserve(text.size());
    const auto escape = [&](unsigned char c) {
        printable += "\\x";
        printable += Hex[c >> 4];
        printable += Hex[c & 0xF];
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (c < 0x20 || c == 0x7F) {
            escape(c);
        } else if (c == 0xC2 && next >= 0x80 && next <= 0x9F) {
            escape(c);
            escape(next);
            ++i;
        } else {
            printable += char(c);
        }
    }
    return printable;
}

}  // namespace

std::string SettingsAsText(const script::SetupSettings& settings)
{
    std::string text;
    for (const script::SettingRow* row : script::AllSettings()) {
        const script::SettingRow& setting = *row;
        switch (setting.kind) {
        case script::SettingKind::Text:
            text.append(setting.name).append("=").append(Printable(TextOf(setting, settings))).append("\n");
            break;
        case script::SettingKind::Flag:
        case script::SettingKind::Page:
            text.append(setting.name).append(FlagOf(setting, settings) ? "=1\n" : "=0\n");
            break;
        case script::SettingKind::List: {
            const auto& entries = ListOf(setting, settings);
            for (std::size_t i = 0; i < entries.size(); ++i)
                text.append(setting.name)
                    .append("[")
                    .append(std::to_string(i))
                    .append("]=")
                    .append(Printable(entries[i]))
                    .append("\n");
            break;
        }
        }
    }
    return text;
}

std::string SettingsAsJson(const script::SetupSettings& settings)
{
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const script::SettingRow* row : script::AllSettings()) {
        const script::SettingRow& setting = *row;
        const std::string name(setting.name);
        switch (setting.kind) {
        case script::SettingKind::Text:
            object[name] = AsUtf8(TextOf(setting, settings));
            break;
        case script::SettingKind::Flag:
        case script::SettingKind::Page:
            object[name] = FlagOf(setting, settings);
            break;
        case script::SettingKind::List: {
            nlohmann::ordered_json entries = nlohmann::ordered_json::array();
            for (const std::string& entry : ListOf(setting, settings))
                entries.push_back(AsUtf8(entry));
            object[name] = std::move(entries);
            break;
        }
        }
    }
    return object.dump(2, ' ', true) + "\n";
}

}  // namespace cli
