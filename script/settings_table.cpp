/*
 * Builds the table of script lines and settings at compile time, and reaches a setting's value
 * through the member pointer in its row. Small constexpr helpers fill just the fields their line
 * form uses, the rows stand in script order, and a second array points to the setting rows in
 * listing order. A static assertion checks both orders, so a misplaced row stops the build. At run
 * time a caller takes a row from one of the two orders or by name and passes it to an accessor or
 * to LineOf. The accessors don't check the row's kind: the caller must pick the one that fits.
 */
#include "script/settings_table.h"

#include "script/translation.h"

namespace script {

namespace {

using S = SetupSettings;
using P = DialogPageFlags;

// What the command line and the window know a setting by: its name, its
// place in the listing, its control's object name and its caption.
struct Known {
    std::string_view name;
    // Counted from 0 and used as the index into Listing, independent of where the row stands in
    // the script: ReadmeFileName has 23 yet comes before LicenseFileName with 22.
    int listed;
    std::string_view control;
    std::string_view caption;
};

// Leaves `name` empty and `listed` at -1, which keeps the row out of Listing. Its kind still reads
// Text by default, so code that looks for settings must ask IsSetting() as well.
constexpr SettingRow Fixed(Section section, std::string_view line)
{
    return {.section = section, .form = LineForm::Fixed, .key = line};
}

// `pageFlag` is the name of another row, not a pointer to it; the two file names give it, other
// texts leave it empty.
constexpr SettingRow Text(Section section, std::string_view key, TextMember text, Known known,
                          std::string_view pageFlag = {})
{
    return {.section = section, .form = LineForm::Text, .key = key, .name = known.name, .kind = SettingKind::Text,
            .listed = known.listed, .text = text, .control = known.control, .caption = known.caption,
            .pageFlag = pageFlag};
}

// A page flag: "1" or "0" after its key.
constexpr SettingRow Page(std::string_view key, PageMember page, Known known)
{
    return {.section = Section::Dialogs, .form = LineForm::Flag, .key = key, .off = "0", .name = known.name,
            .kind = SettingKind::Page, .listed = known.listed, .page = page, .control = known.control,
            .caption = known.caption};
}

// A folder option: "1" after its key when on, `off` when off.
constexpr SettingRow Option(std::string_view key, std::string_view off, FlagMember flag, Known known)
{
    // `off` differs between options: with the program group off the line is "GroupCheckBox= ",
    // ending in a space, while the desktop option ends right after its "=".
    return {.section = Section::Build, .form = LineForm::Flag, .key = key, .off = off, .name = known.name,
            .kind = SettingKind::Flag, .listed = known.listed, .flag = flag, .control = known.control,
            .caption = known.caption};
}

constexpr SettingRow Switch(Section section, FlagMember flag, Known known)
{
    // Has no key, as it stands for no line.
    return {.section = section, .form = LineForm::Switch, .name = known.name, .kind = SettingKind::Flag,
            .listed = known.listed, .flag = flag, .control = known.control, .caption = known.caption};
}

constexpr SettingRow List(Section section, LineForm form, ListMember list, Known known)
{
    return {.section = section, .form = form, .name = known.name, .kind = SettingKind::List,
            .listed = known.listed, .list = list, .control = known.control, .caption = known.caption};
}

// Has no name, because the texts belong to settings with rows of their own. Without `text2` the
// member pointer is null, and LineOf ends the line after `middle`.
constexpr SettingRow Copy(Section section, std::string_view key, TextMember text, std::string_view middle = {},
                          TextMember text2 = nullptr)
{
    return {.section = section, .form = LineForm::Copy, .key = key, .middle = middle, .text = text, .text2 = text2};
}

constexpr Section M = Section::Macroses;
constexpr Section B = Section::Build;
constexpr Section R = Section::Registry;

// The order here is the order of the script's lines. A key includes its closing "=" or comma,
// since LineOf puts the value right behind it with nothing between. A new setting needs a `listed`
// number that keeps the numbers running from 0 without gap or repeat; putting one in the middle
// means renumbering those after it.
constexpr SettingRow Rows[] = {
    Text(M, "%PRODUCTSHORTNAME%=", &S::ProductShortName, {"ProductShortName", 0, "Edit1", "PRODUCTSHORTNAME"}),
    Text(M, "%VERSION%=", &S::ProductVersion, {"ProductVersion", 1, "Edit2", TranslateLater("Settings", "Version")}),
    Text(M, "%INSTALLPATH%=", &S::InstallPath, {"InstallPath", 2, "ComboBox1", "INSTALLPATH"}),
    Text(M, "%SHORTCUTSFOLDER%=", &S::ShortcutsFolder, {"ShortcutsFolder", 3, "Edit3", "SHORTCUTSFOLDER"}),
    Fixed(M, "%PRODUCTFULLNAME%=%PRODUCTSHORTNAME% %VERSION%"),
    Text(M, "%SHORTCUTSGROUP%=", &S::ShortcutsGroup, {"ShortcutsGroup", 4, "Edit4", "SHORTCUTSGROUP"}),
    Fixed(M, "%INSTALLPATHKEY%=HKCU,Software\\%PRODUCTSHORTNAME%,InstallPath"),
    Fixed(M, "%UNINSTALLKEY%=HKLM,Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\%PRODUCTSHORTNAME%"),

    List(Section::Files, LineForm::FileLines, &S::FileEntries,
         {"FileEntries", 18, "ListBox1", TranslateLater("Settings", "Files or folder in the setup")}),

    Fixed(B, "OutputFolder=_install"),
    Fixed(B, "SetupFileName=setup.exe"),
    Fixed(B, "DoNotCompress="),
    Fixed(B, "Languages=all"),
    Fixed(B, "VerifyUserLanguage="),
    Fixed(B, "Sfx="),
    Fixed(B, "Uninstall="),
    Fixed(B, "Compact="),
    Text(B, "ReadmePath=", &S::ReadmeFileName,
         {"ReadmeFileName", 23, "", TranslateLater("Settings", "the readme file")}, "DialogPages.Readme"),
    Text(B, "LicensePath=", &S::LicenseFileName,
         {"LicenseFileName", 22, "", TranslateLater("Settings", "the licence file")}, "DialogPages.LicenseAgreement"),
    Option("GroupCheckBox=", " ", &S::CreateProgramGroup,
           {"CreateProgramGroup", 15, "CheckBox9", TranslateLater("Settings", "Create the program group")}),
    Option("DesktopCheckBox=", "", &S::CreateDesktopShortcuts,
           {"CreateDesktopShortcuts", 16, "CheckBox10", TranslateLater("Settings", "Create shortcuts on desktop")}),
    Option("OuickLaunchCheckBox=", "", &S::CreateQuickLaunchShortcut,
           {"CreateQuickLaunchShortcut", 17, "CheckBox11",
            TranslateLater("Settings", "Create shortcut on QUICKLAUNCH")}),
    Fixed(B, "OpenReadme="),
    Fixed(B, "LaunchProgram="),
    Fixed(B, "Reboot="),
    Fixed(B, "ColorHeader="),
    Fixed(B, "ColorBase="),
    Fixed(B, "ColorBottom="),
    Fixed(B, "WelcomeColorAsHeader=1"),
    Fixed(B, "FontBase="),
    Fixed(B, "FontHeader=,0x700000"),
    Fixed(B, "RightColor="),
    Fixed(B, "BGEnabled="),
    Fixed(B, "BGWithCaption="),
    Fixed(B, "BGColorTop="),
    Fixed(B, "BGColorBottom="),

    Page("Language=", &P::Language,
         {"DialogPages.Language", 7, "CheckBox1", TranslateLater("Settings", "Multilanguage")}),
    Page("InstallWelcome=", &P::InstallWelcome, {"DialogPages.InstallWelcome", 8, "CheckBox2", "InstallWelcome"}),
    Page("LicenseAgreement=", &P::LicenseAgreement,
         {"DialogPages.LicenseAgreement", 9, "CheckBox3", "LicenseAgreement"}),
    Page("Readme=", &P::Readme, {"DialogPages.Readme", 10, "CheckBox4", "Readme"}),
    Page("DestinationFolder=", &P::DestinationFolder,
         {"DialogPages.DestinationFolder", 11, "CheckBox5", "DestinationFolder"}),
    Page("ShortcutsFolder=", &P::ShortcutsFolder, {"DialogPages.ShortcutsFolder", 12, "CheckBox6", "ShortcutsFolder"}),
    Page("ReadyToInstall=", &P::ReadyToInstall, {"DialogPages.ReadyToInstall", 13, "CheckBox7", "ReadyToInstall"}),
    Page("SetupComplete=", &P::SetupComplete, {"DialogPages.SetupComplete", 14, "CheckBox8", "SetupComplete"}),

    List(Section::Shortcuts, LineForm::Entries, &S::ShortcutEntries,
         {"ShortcutEntries", 19, "ListBox2", TranslateLater("Settings", "Shortcuts")}),

    Fixed(R, "%INSTALLPATHKEY%,1,%INSTALLPATH%"),
    Copy(R, "%UNINSTALLKEY%,Publisher,1,", &S::ProductShortName),
    Text(R, "%UNINSTALLKEY%,URLInfoAbout,1,", &S::HomePageUrl,
         {"HomePageUrl", 5, "Edit5", TranslateLater("Settings", "the web address")}),
    Fixed(R, "%UNINSTALLKEY%,Contact,1,"),
    Copy(R, "%UNINSTALLKEY%,HelpLink,1,", &S::HomePageUrl),
    Copy(R, "%UNINSTALLKEY%,URLUpdateInfo,1,", &S::HomePageUrl),
    Fixed(R, "%UNINSTALLKEY%,DisplayVersion,1,%VER%"),
    Fixed(R, "%UNINSTALLKEY%,Comments,1,Uninstalling? Please tell us why"),

    Switch(Section::IniFiles, &S::AddUrl, {"AddUrl", 6, "CheckBox12", TranslateLater("Settings", "Add URL")}),
    Copy(Section::IniFiles, "%INSTALLPATH%\\", &S::ProductShortName, "_home_page.url,InternetShortcut,URL,",
         &S::HomePageUrl),

    List(Section::Associations, LineForm::Entries, &S::AssociationEntries,
         {"AssociationEntries", 21, "ListBox4", "ASSOCIATIONS"}),

    List(Section::Execute, LineForm::Entries, &S::ExecuteEntries,
         {"ExecuteEntries", 20, "ListBox3", TranslateLater("Settings", "Execute after install")}),
};

// Gives Listing its length, so adding a setting row lengthens the listing without a count to keep
// by hand.
constexpr std::size_t CountSettings()
{
    std::size_t n = 0;
    for (const SettingRow& row : Rows)
        n += row.IsSetting();
    return n;
}

constexpr std::size_t SettingCount = CountSettings();

// Sorts by placing: each setting row goes straight to the slot its number names. As this runs at
// compile time, a number outside the array is a compile error, not a stray write.
constexpr std::array<const SettingRow*, SettingCount> Listing = [] {
    std::array<const SettingRow*, SettingCount> listing{};
    for (const SettingRow& row : Rows)
        if (row.IsSetting())
            listing[std::size_t(row.listed)] = &row;
    return listing;
}();

// The table's own rules, checked as it is compiled.
constexpr bool WellFormed()
{
    // Each setting has one place in the listing.
    for (const SettingRow& row : Rows)
        if (row.IsSetting() != (row.listed >= 0) || row.listed >= int(SettingCount))
            return false;
    // There are as many slots as setting rows, so two rows with the same number leave some other
    // slot null. This one test therefore finds both repeats and gaps.
    for (const SettingRow* row : Listing)
        if (!row)
            return false;
    // The rows stand section by section, every section with a row; a Switch
    // row comes first in its section.
    int section = 0;
    for (std::size_t i = 0; i < std::size(Rows); ++i) {
        const int s = int(Rows[i].section);
        // From one row to the next the section may stay or go on by one. Going back to an earlier
        // section fails, so the rows of a section stand together.
        if (s != section && s != section + 1)
            return false;
        // Whoever walks the rows in order thus meets the flag before the lines it governs.
        if (Rows[i].form == LineForm::Switch && i > 0 && Rows[i - 1].section == Rows[i].section)
            return false;
        section = s;
    }
    // The loop above can end early in the sequence, so the last row must be in the last section.
    if (section != SectionCount - 1)
        return false;
    // A list row is the only row of its section.
    std::size_t lists = 0;
    for (std::size_t i = 0; i < std::size(Rows); ++i) {
        if (Rows[i].kind != SettingKind::List || !Rows[i].IsSetting())
            continue;
        ++lists;
        // Looking at the two neighbours is enough, because the loop above has shown that a
        // section's rows are contiguous.
        if ((i > 0 && Rows[i - 1].section == Rows[i].section) ||
            (i + 1 < std::size(Rows) && Rows[i + 1].section == Rows[i].section))
            return false;
    }
    // Ties the constant in the header to the rows: ListIndex then gives 0 to ListCount - 1 for the
    // lists, and ListCount itself stays free to mean "not found".
    return lists == ListCount;
}
static_assert(WellFormed());

}  // namespace

std::span<const SettingRow> ScriptRows()
{
    // The span views a static array, so it and the pointers to its rows stay valid for the whole
    // run, and rows can be told apart by address.
    return Rows;
}

std::span<const SettingRow* const> AllSettings()
{
    return Listing;
}

const SettingRow* FindSetting(std::string_view name)
{
    // Searches the settings only, so an empty name finds nothing although fixed lines and copies
    // have empty names. The match is exact, including case.
    for (const SettingRow* row : Listing)
        if (row->name == name)
            return row;
    return nullptr;
}

std::string_view ShownCaption(const SettingRow& row)
{
    // The row keeps the untranslated caption, and the lookup is made anew at each call.
    return Translate("Settings", row.caption);
}

std::string& TextOf(const SettingRow& row, SetupSettings& settings)
{
    // `row.text` must not be null. A Copy row has one too, and gives its first text here.
    return settings.*row.text;
}

const std::string& TextOf(const SettingRow& row, const SetupSettings& settings)
{
    return settings.*row.text;
}

bool& FlagOf(const SettingRow& row, SetupSettings& settings)
{
    // Of the helpers only Page sets `page`, so a non-null `page` means the flag lies in
    // DialogPages; otherwise `flag` must be set.
    return row.page ? settings.DialogPages.*row.page : settings.*row.flag;
}

bool FlagOf(const SettingRow& row, const SetupSettings& settings)
{
    return row.page ? settings.DialogPages.*row.page : settings.*row.flag;
}

std::vector<std::string>& ListOf(const SettingRow& row, SetupSettings& settings)
{
    // Hands out the settings' own vector, so changes through the reference change the settings.
    return settings.*row.list;
}

const std::vector<std::string>& ListOf(const SettingRow& row, const SetupSettings& settings)
{
    return settings.*row.list;
}

std::string LineOf(const SettingRow& row, const SetupSettings& settings)
{
    switch (row.form) {
    case LineForm::Text:
        // With the start values the version row gives "%VERSION%=1.0".
        return std::string(row.key) + TextOf(row, settings);
    case LineForm::Flag:
        return std::string(row.key) + std::string(FlagOf(row, settings) ? "1" : row.off);
    case LineForm::Copy: {
        // With the start values the home page row begins "%INSTALLPATH%\My
        // Setup_home_page.url,InternetShortcut,URL," and ends with HomePageUrl.
        std::string line(row.key);
        line += settings.*row.text;
        line += row.middle;
        if (row.text2)
            line += settings.*row.text2;
        return line;
    }
    // Fixed rows give their key. List and Switch rows have an empty key and so give an empty
    // string, not their entries or flag.
    default:
        return std::string(row.key);
    }
}

std::size_t ListIndex(ListMember list)
{
    // Counts in script order, which isn't listing order: associations are 2 and commands 3 here,
    // though the listing has commands (20) before associations (21).
    std::size_t index = 0;
    for (const SettingRow& row : Rows)
        if (row.kind == SettingKind::List && row.IsSetting()) {
            if (row.list == list)
                return index;
            ++index;
        }
    // A member that no list row holds gives one past the last place, so a caller must rule this
    // out before using the result as an index.
    return ListCount;
}

}  // namespace script
