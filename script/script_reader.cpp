#include "script/script_reader.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "script/file_names.h"
#include "script/script_file.h"
#include "script/script_file_reading.h"
#include "script/translation.h"

namespace script {

namespace {

constexpr auto npos = std::string_view::npos;

// Editors may put it before the first line; the writer never writes it.
constexpr std::string_view Utf8ByteOrderMark = "\xEF\xBB\xBF";

std::string_view WithoutByteOrderMark(std::string_view bytes)
{
    return bytes.substr(bytes.starts_with(Utf8ByteOrderMark) ? Utf8ByteOrderMark.size() : 0);
}

// ---------------------------------------------------------------------------
// Reading the file

std::size_t LineNumberAt(std::string_view bytes, std::size_t offset)
{
    return 1 + static_cast<std::size_t>(std::count(bytes.begin(), bytes.begin() + std::ptrdiff_t(offset), '\n'));
}

[[noreturn]] void BinaryFile(std::string_view bytes, std::size_t nulOffset)
{
    throw ScriptFormatError(LineNumberAt(bytes, nulOffset),
                            std::string(Translate("ScriptReader", "a NUL byte: this is a binary file")));
}

[[noreturn]] void LineTooLong(std::size_t lineNumber)
{
    throw ScriptFormatError(lineNumber, std::string(Translate("ScriptReader", "the line is longer than 16 MiB")));
}

// Splits the bytes at LF, dropping a CR before it; a last line without an
// end counts, and a CR ending the file is taken as the start of its CR LF.
std::vector<std::string_view> SplitLines(std::string_view bytes)
{
    if (const auto nul = bytes.find('\0'); nul != npos)
        BinaryFile(bytes, nul);
    std::vector<std::string_view> lines;
    // Most of a long script is list lines of a path or more: a guess at
    // their number saves most of the vector's growth, at less cost than
    // counting the line ends first.
    lines.reserve(bytes.size() / 64 + 1);
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    while (at < end) {
        const auto* lf = static_cast<const char*>(std::memchr(at, '\n', std::size_t(end - at)));
        const char* stop = lf ? lf : end;
        std::string_view line(at, std::size_t(stop - at));
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (line.size() > MaxScriptLineLength)
            LineTooLong(lines.size() + 1);
        lines.push_back(line);
        at = lf ? lf + 1 : end;
    }
    return lines;
}

// ---------------------------------------------------------------------------
// Sections

// The sections by number, as the table orders them.
constexpr int Macroses = int(Section::Macroses);
constexpr int Files = int(Section::Files);
constexpr int Shortcuts = int(Section::Shortcuts);
constexpr int Registry = int(Section::Registry);
constexpr int IniFiles = int(Section::IniFiles);
constexpr int Associations = int(Section::Associations);
constexpr int Execute = int(Section::Execute);

constexpr const std::array<std::string_view, SectionCount>& Headers = SectionHeaders;

int HeaderOf(std::string_view line)
{
    if (line.size() < 7 || line.front() != '[')
        return -1;
    for (int s = 0; s < SectionCount; ++s)
        if (line == Headers[std::size_t(s)])
            return s;
    return -1;
}

std::string Name(int section)
{
    return std::string(Headers[std::size_t(section)]);
}

// The rows of one section, in their order.
std::span<const SettingRow> RowsOf(int section)
{
    const std::span<const SettingRow> rows = ScriptRows();
    auto first = rows.begin();
    while (first != rows.end() && int(first->section) != section)
        ++first;
    auto last = first;
    while (last != rows.end() && int(last->section) == section)
        ++last;
    return {first, last};
}

// Whether a row stands for one line of its own that the reader takes.
bool TakesALine(const SettingRow& row)
{
    switch (row.form) {
    case LineForm::Fixed:
    case LineForm::Text:
    case LineForm::Flag:
        return true;
    default:
        return false;
    }
}

// Whether the line is the row's (a Fixed, Text or Flag row); if so, the
// setting takes the value it holds. A flag line may hold its value in
// another form than the writer's: see ReadSection.
bool Take(const SettingRow& row, std::string_view line, SetupSettings& s)
{
    switch (row.form) {
    case LineForm::Fixed:
        return line == row.key;
    case LineForm::Text:
        if (!line.starts_with(row.key))
            return false;
        TextOf(row, s).assign(line.substr(row.key.size()));
        return true;
    case LineForm::Flag: {
        // 1 is on; nothing, blanks or 0 is off, however the writer writes
        // off; any other value is no flag value.
        if (!line.starts_with(row.key))
            return false;
        std::string_view value = line.substr(row.key.size());
        value.remove_prefix(std::min(value.find_first_not_of(" \t"), value.size()));
        value.remove_suffix(value.size() - (value.find_last_not_of(" \t") + 1));
        if (value != "1" && value != "0" && !value.empty())
            return false;
        FlagOf(row, s) = value == "1";
        return true;
    }
    default:
        return false;
    }
}

// A files-list entry as a [FILES] line holds it: head, then the separator
// the writer dropped (none: 0), then tail. A folder-form line holds the
// whole entry as its head.
struct EntryParts {
    std::string_view head;
    char separator = 0;
    std::string_view tail;
    bool file = false;  // in the file form: the tail is the name

    std::size_t size() const { return head.size() + (separator != 0) + tail.size(); }
    // The form of the line the entry came from.
    FilesLineForm Form() const { return file ? FilesLineForm::File(size() - tail.size()) : FilesLineForm::Folder(); }
};

std::optional<EntryParts> FilesEntryParts(std::string_view line);

class Reader {
public:
    explicit Reader(std::string& bytes)
        : bytes_(bytes), marked_(std::string_view(bytes).starts_with(Utf8ByteOrderMark)),
          lines_(SplitLines(WithoutByteOrderMark(bytes)))
    {
    }

    // Reads the script. The [FILES] lines are rebuilt in place into their
    // entries as they are read, once every header is found: nothing reads
    // them after that.
    ReadScriptViews Read()
    {
        FindLeadingSections();
        if (marked_)
            result_.UnkeptLines.push_back({1, std::string(Utf8ByteOrderMark), Unkept::ByteOrderMark});
        ReadSection(Macroses);
        // Where the trailing sections start depends on the product name.
        FindTrailingSections();
        for (int section = Files; section < SectionCount; ++section) {
            const bool there = header_[section] != npos;
            for (const SettingRow& row : RowsOf(section))
                if (row.form == LineForm::Switch)
                    FlagOf(row, result_.Settings) = there;
            if (there)
                ReadSection(section);
        }
        ReadCopies();
        for (const SettingRow* row : AllSettings())
            if (row->kind == SettingKind::List)
                ListOf(*row, result_.Settings).clear();

        std::stable_sort(result_.UnkeptLines.begin(), result_.UnkeptLines.end(),
                         [](const UnkeptLine& a, const UnkeptLine& b) { return a.LineNumber < b.LineNumber; });
        return std::move(result_);
    }

private:
    // -- Where the sections stand ------------------------------------------

    // The section headers stand in their order; [INIFILES] may be left out.
    // Where a list section ends is searched with care, since a list entry may
    // itself read like a header: the writer puts an empty line before each
    // header, and the [REGISTRY] the writer wrote is followed by its fixed
    // lines. See ExactRegistryAt.
    void FindLeadingSections()
    {
        header_.fill(npos);
        if (lines_.empty() || lines_[0] != Headers[Macroses])
            throw ScriptFormatError(
                1, std::string(Translate("ScriptReader", "the file does not begin with [MACROSES]")));
        header_[Macroses] = 0;
        for (int s = Files; s <= Shortcuts; ++s)
            header_[s] = NextHeader(header_[s - 1] + 1, s - 1, {s});
    }

    void FindTrailingSections()
    {
        header_[Registry] = RegistryHeader();
        const std::size_t afterRegistry = NextHeader(header_[Registry] + 1, Registry, {IniFiles, Associations});
        if (HeaderOf(lines_[afterRegistry]) == IniFiles) {
            header_[IniFiles] = afterRegistry;
            header_[Associations] = NextHeader(afterRegistry + 1, IniFiles, {Associations});
        } else {
            header_[Associations] = afterRegistry;
        }
        header_[Execute] = ListEnd(Associations, Execute);
    }

    // The first header after `from` in a section whose lines cannot read like
    // a header; it must be one of `expected`.
    std::size_t NextHeader(std::size_t from, int current, std::initializer_list<int> expected)
    {
        for (std::size_t i = from; i < lines_.size(); ++i) {
            const int h = HeaderOf(lines_[i]);
            if (h < 0)
                continue;
            if (std::find(expected.begin(), expected.end(), h) != expected.end())
                return i;
            Misplaced(i, h, current, *(expected.end() - 1));
        }
        throw ScriptFormatError(lines_.size(),
                                Format(Translate("ScriptReader", "the file ends without section %1"),
                                       {Name(*(expected.end() - 1))}));
    }

    [[noreturn]] void Misplaced(std::size_t index, int found, int current, int expected)
    {
        if (found == current)
            throw ScriptFormatError(index + 1,
                                        Format(Translate("ScriptReader", "section %1 appears twice"), {Name(found)}));
        if (found < current)
            throw ScriptFormatError(index + 1, Format(Translate("ScriptReader", "section %1 comes after %2"),
                                                          {Name(found), Name(current)}));
        const bool later = std::find(lines_.begin() + std::ptrdiff_t(index), lines_.end(),
                                     Headers[std::size_t(expected)]) != lines_.end();
        if (later)
            throw ScriptFormatError(index + 1, Format(Translate("ScriptReader", "section %1 comes before %2"),
                                                          {Name(found), Name(expected)}));
        throw ScriptFormatError(index + 1, Format(Translate("ScriptReader", "section %1 is missing before %2"),
                                                      {Name(expected), Name(found)}));
    }

    // A list section has no header of its own to stop at: any line may be an
    // entry. It ends at the first `next` header after an empty line. In a
    // script edited by hand that lost the empty line, it ends at the first
    // `next` header at all, unless another header stands out of place first.
    std::size_t ListEnd(int list, int next)
    {
        const std::size_t from = header_[list] + 1;
        for (std::size_t i = from + 1; i < lines_.size(); ++i)
            if (lines_[i] == Headers[std::size_t(next)] && lines_[i - 1].empty())
                return i;
        for (std::size_t i = from; i < lines_.size(); ++i) {
            const int h = HeaderOf(lines_[i]);
            if (h == next)
                return i;
            if (h >= 0)
                Misplaced(i, h, list, next);
        }
        throw ScriptFormatError(lines_.size(),
                                Format(Translate("ScriptReader", "the file ends without section %1"), {Name(next)}));
    }

    // The [REGISTRY] header ending the shortcut list: the first one followed
    // by the registry lines as the writer writes them, else as ListEnd finds.
    std::size_t RegistryHeader()
    {
        for (std::size_t i = header_[Shortcuts] + 2; i < lines_.size(); ++i)
            if (lines_[i] == Headers[Registry] && ExactRegistryAt(i))
                return i;
        return ListEnd(Shortcuts, Registry);
    }

    // Whether the writer's own lines follow the [REGISTRY] header at index i,
    // up to and including the [ASSOCIATIONS] header: nothing changed by hand.
    bool ExactRegistryAt(std::size_t i) const
    {
        if (!lines_[i - 1].empty())
            return false;
        SetupSettings probe = result_.Settings;  // the product name, read by now
        std::size_t k = i + 1;
        if (!ExactRowsAt(Registry, k, probe))
            return false;
        if (LineAt(k) == Headers[IniFiles]) {
            ++k;
            if (!ExactRowsAt(IniFiles, k, probe))
                return false;
        }
        return LineAt(k) == Headers[Associations];
    }

    // Past the end reads as "\n", which no line holds.
    std::string_view LineAt(std::size_t k) const { return k < lines_.size() ? lines_[k] : std::string_view("\n"); }

    // Whether the section's lines from index k on are its rows' lines, in
    // their order, and the empty line after them; k moves past them.
    bool ExactRowsAt(int section, std::size_t& k, SetupSettings& probe) const
    {
        for (const SettingRow& row : RowsOf(section)) {
            if (row.form == LineForm::Switch)
                continue;
            const std::string_view line = LineAt(k++);
            if (line.find('\r') != npos)
                return false;
            if (row.form == LineForm::Copy ? line != LineOf(row, probe) : !Take(row, line, probe))
                return false;
        }
        return LineAt(k++).empty();
    }

    // -- The sections' lines ------------------------------------------------

    // The lines of a section: after its header, up to the next header, less
    // the empty line that closes every section but the last.
    std::pair<std::size_t, std::size_t> Body(int section) const
    {
        const std::size_t begin = header_[section] + 1;
        std::size_t end = lines_.size();
        for (int next = section + 1; next < SectionCount; ++next)
            if (header_[next] != npos) {
                end = header_[next];
                break;
            }
        if (section != Execute && end > begin && lines_[end - 1].empty())
            --end;
        return {begin, end};
    }

    void Unkept(std::size_t index)
    {
        result_.UnkeptLines.push_back({index + 1, std::string(lines_[index])});
    }

    void Rewritten(std::size_t index, std::string written)
    {
        result_.UnkeptLines.push_back({index + 1, std::string(lines_[index]), Unkept::Rewritten, std::move(written)});
    }

    // A section's lines. A list takes every line; otherwise each row takes
    // one line at most, the first it reads, and the setting takes its value.
    // A flag line read in another form than the writer's ("GroupCheckBox="
    // for "GroupCheckBox= ", "Language= 1") is reported: saving changes it.
    // The lines left may be copies, compared once every setting is read;
    // a line with a CR inside is none of them.
    void ReadSection(int section)
    {
        const std::span<const SettingRow> rows = RowsOf(section);
        const auto [begin, end] = Body(section);
        for (const SettingRow& row : rows) {
            if (row.form == LineForm::Entries)
                return ReadList(result_.Lists[ListIndex(row.list)], begin, end);
            if (row.form == LineForm::FileLines)
                return ReadFiles(ListIndex(row.list), begin, end);
        }
        std::vector<bool> taken(rows.size(), false);
        for (std::size_t i = begin; i < end; ++i) {
            const std::string_view line = lines_[i];
            bool kept = false;
            if (line.find('\r') == npos) {
                for (std::size_t r = 0; r < rows.size() && !kept; ++r)
                    if (!taken[r] && TakesALine(rows[r]) && Take(rows[r], line, result_.Settings)) {
                        taken[r] = kept = true;
                        if (rows[r].form == LineForm::Flag)
                            if (std::string written = LineOf(rows[r], result_.Settings); written != line)
                                Rewritten(i, std::move(written));
                    }
            }
            if (!kept)
                left_.push_back(i);
        }
    }

    // The lines no row took: a copy row keeps the first that is exactly its
    // line as the settings give it; the others are not kept.
    void ReadCopies()
    {
        std::vector<bool> kept(left_.size(), false);
        for (const SettingRow& row : ScriptRows()) {
            if (row.form != LineForm::Copy || header_[int(row.section)] == npos)
                continue;
            const std::string expected = LineOf(row, result_.Settings);
            const auto [begin, end] = Body(int(row.section));
            for (std::size_t j = 0; j < left_.size(); ++j)
                if (!kept[j] && left_[j] >= begin && left_[j] < end && lines_[left_[j]] == expected) {
                    kept[j] = true;
                    break;
                }
        }
        for (std::size_t j = 0; j < left_.size(); ++j)
            if (!kept[j])
                Unkept(left_[j]);
    }

    void ReadFiles(std::size_t list, std::size_t begin, std::size_t end)
    {
        std::vector<std::string_view>& entries = result_.Lists[list];
        entries.reserve(end - begin);
        result_.FileForms.reserve(end - begin);
        for (std::size_t i = begin; i < end; ++i) {
            std::optional<EntryParts> parts;
            if (lines_[i].find('\r') == npos)
                parts = FilesEntryParts(lines_[i]);
            if (!parts) {
                Unkept(i);
                continue;
            }
            result_.FileForms.push_back(parts->Form());
            entries.push_back(RebuiltInPlace(*parts));
        }
    }

    // The entry written over the start of its own line, which is longer:
    // its head stays, the separator and the tail move down to it.
    std::string_view RebuiltInPlace(const EntryParts& parts)
    {
        if (parts.separator == 0 && parts.tail.empty())
            return parts.head;
        if (parts.separator == 0 && parts.head.empty())
            return parts.tail;
        char* const start = bytes_.data() + (parts.head.data() - bytes_.data());
        char* out = start + parts.head.size();
        if (parts.separator != 0)
            *out++ = parts.separator;
        std::memmove(out, parts.tail.data(), parts.tail.size());
        return {start, std::size_t(out - start) + parts.tail.size()};
    }

    void ReadList(std::vector<std::string_view>& entries, std::size_t begin, std::size_t end)
    {
        entries.reserve(end - begin);
        for (std::size_t i = begin; i < end; ++i) {
            if (lines_[i].find('\r') == npos)
                entries.emplace_back(lines_[i]);
            else
                Unkept(i);  // the writer refuses a CR inside an entry
        }
    }

    std::string& bytes_;
    bool marked_;  // the bytes begin with the byte-order mark
    std::vector<std::string_view> lines_;
    std::array<std::size_t, SectionCount> header_{};
    std::vector<std::size_t> left_;  // lines no row took: copies, or not kept
    ReadScriptViews result_;
};

// Where ",0," splits the body of a file-form line into folder and name: the
// name holds none of the file-name delimiters, so the split follows the
// body's last one.
std::size_t FileFormSplit(std::string_view body, std::string_view delimiters)
{
    const auto last = FindLastOf(body, delimiters);
    return body.find(",0,", last == npos ? 0 : last + 1);
}

// [FILES] lines back into files-list entries.
//
// Folder form, "ENTRY,1,*.*,,%INSTALLPATH%\SEG": SEG is ENTRY's last segment
// and holds no backslash or slash, so the split is found from the end and
// ENTRY comes back whole, commas and all.
//
// File form, "FOLDER,0,NAME,,,": the writer split the entry at its last
// backslash or colon (or slash, on POSIX) and dropped that character. It comes
// back as FOLDER, a separator and NAME: a backslash, or a slash when FOLDER
// holds a slash and no backslash; NAME alone when FOLDER is empty. These
// entries therefore do not come back exactly (examples as saved on POSIX):
//  - a split on a colon: "C:readme.txt" comes back "C\readme.txt", and
//    "docs/a:b.txt" comes back "docs/a/b.txt";
//  - a slash before the name when the folder part holds no slash, or holds
//    a backslash: "docs/readme.txt" comes back "docs\readme.txt", and
//    "C:\Data/readme.txt" comes back "C:\Data\readme.txt";
//  - a folder part with slashes only that was split at a backslash:
//    "docs/sub\readme.txt" comes back "docs/sub/readme.txt";
//  - a file right under a root: "/readme.txt" and "\readme.txt" come back
//    "readme.txt";
//  - a ",0," in the name, or in the folder's last part: the first ",0,"
//    after the folder's last separator is taken, so "C:\a,0,b\c.txt" comes
//    back "C:\a\b,0,c.txt";
//  - a line that reads as both forms is taken in the folder form.
// The entry keeps the form its line had (FilesLineForm: the folder form, or
// the file form with where the name starts), and written with it gives the
// line back byte for byte, these entries included. Where the name starts is
// part of the form: split again where this platform splits, a line saved on
// another platform would not come back (",0,docs/a.txt,,," saved on Windows,
// whose entry "docs/a.txt" POSIX splits at the slash). Written without it (an
// entry the user changed, zebrix-script edit --recheck-files) the file
// system decides the form again, and where the entry came back changed, the
// line it writes may differ too.
std::optional<EntryParts> FilesEntryParts(std::string_view line)
{
    static constexpr std::string_view FolderMarker = ",1,*.*,,%INSTALLPATH%\\";
    static constexpr std::string_view FileEnd = ",,,";

    // One pass from the end finds the last of the file-name delimiters and
    // the last backslash or slash, which is the same one unless a colon
    // stands after it.
    auto lastDelimiter = npos;
    auto lastSeparator = npos;
    for (std::size_t i = line.size(); i-- > 0;) {
        const char c = line[i];
        if (IsPathSeparator(c)) {
            lastSeparator = i;
            if (lastDelimiter == npos)
                lastDelimiter = i;
            break;
        }
        if (c == ':' && lastDelimiter == npos)
            lastDelimiter = i;
    }

    if (lastSeparator != npos && lastSeparator + 1 >= FolderMarker.size()) {
        const auto markerStart = lastSeparator + 1 - FolderMarker.size();
        if (line.substr(markerStart, FolderMarker.size()) == FolderMarker) {
            // The entry's last segment is the line's, which holds no
            // backslash or slash: the entry ends with it after one or
            // nothing.
            const auto entry = line.substr(0, markerStart);
            const auto segment = line.substr(lastSeparator + 1);
            if (entry.ends_with(segment)
                && (entry.size() == segment.size() || IsPathSeparator(entry[entry.size() - segment.size() - 1])))
                return EntryParts{entry, 0, {}, false};
        }
    }

    if (!line.ends_with(FileEnd))
        return std::nullopt;
    const auto body = line.substr(0, line.size() - FileEnd.size());
    // FileEnd holds no delimiter: the line's last is the body's.
    auto split = body.find(",0,", lastDelimiter == npos ? 0 : lastDelimiter + 1);
    // A name saved on Windows may hold a slash: try without it next.
    if (split == npos)
        split = FileFormSplit(body, "\\:");
    if (split == npos)
        return std::nullopt;
    const auto folder = body.substr(0, split);
    const auto name = body.substr(split + 3);
    if (folder.empty())
        return EntryParts{{}, 0, name, true};
    return EntryParts{folder, folder.find('/') != npos && folder.find('\\') == npos ? '/' : '\\', name, true};
}

}  // namespace

ScriptFormatError::ScriptFormatError(std::size_t lineNumber, const std::string& reason)
    : ScriptError(0, Format(Translate("ScriptReader", "Not a setup script: line %1: %2"),
                          {std::to_string(lineNumber), reason})),
      line_(lineNumber)
{
}

// See FilesEntryParts for the entries that do not come back exactly.
std::optional<FilesEntry> FilesEntryFromLine(std::string_view line)
{
    const std::optional<EntryParts> parts = FilesEntryParts(line);
    if (!parts)
        return std::nullopt;
    FilesEntry entry{{}, parts->Form()};
    entry.Entry.reserve(parts->size());
    entry.Entry.append(parts->head);
    if (parts->separator != 0)
        entry.Entry.push_back(parts->separator);
    entry.Entry.append(parts->tail);
    return entry;
}

namespace {

// The lists' entries as texts of their own.
ReadScriptResult WithListTexts(ReadScriptResult result, const ReadScriptViews& views)
{
    for (const SettingRow* row : AllSettings())
        if (row->kind == SettingKind::List) {
            const std::vector<std::string_view>& entries = views.Entries(row->list);
            ListOf(*row, result.Settings).assign(entries.begin(), entries.end());
        }
    return result;
}

ReadScriptResult WithTexts(ReadScriptViews&& views)
{
    return WithListTexts({std::move(views.Settings), std::move(views.UnkeptLines), std::move(views.FileForms)},
                         views);
}

}  // namespace

ReadScriptResult ReadScriptViews::WithTexts() const
{
    return WithListTexts({Settings, UnkeptLines, FileForms}, *this);
}

const std::vector<std::string_view>& ReadScriptViews::Entries(ListMember list) const
{
    return Lists[ListIndex(list)];
}

ReadScriptViews ParseSetupScriptViews(std::string bytes)
{
    auto owned = std::make_shared<std::string>(std::move(bytes));
    ReadScriptViews result = Reader(*owned).Read();
    result.Bytes = std::move(owned);
    return result;
}

// A NUL byte or an overlong line stops the reading at once, so a large
// binary file is not read to its end. A file cut short is refused: every
// line of a script ends with a line end, and a save in place that did not
// finish leaves its mark at the start.
std::string ReadScriptBytes(const std::filesystem::path& fileName)
{
    FileToRead file(fileName);
    std::string bytes;
    // A regular file's size is known: one byte more finds its end in the
    // same reads, and no chunk reaches past it (a resize fills what it adds).
    std::size_t expected = 0;
    if (const auto size = file.Size(); size && *size > 0) {
        expected = std::size_t(*size) + 1;
        bytes.reserve(expected);
    }
    constexpr std::size_t Chunk = 1 << 20;
    std::size_t lineStart = 0;  // offset of the line the last chunk ended in
    for (;;) {
        const std::size_t done = bytes.size();
        const std::size_t want = done < expected ? std::min(Chunk, expected - done) : Chunk;
        bytes.resize(done + want);
        const std::size_t got = file.Read(bytes.data() + done, want);
        bytes.resize(done + got);
        if (got == 0)
            break;

        const std::string_view fresh(bytes.data() + done, got);
        if (const auto nul = fresh.find('\0'); nul != npos)
            BinaryFile(bytes, done + nul);
        if (const auto lastEnd = fresh.rfind('\n'); lastEnd != npos)
            lineStart = done + lastEnd + 1;
        if (bytes.size() - lineStart > MaxScriptLineLength + 1)  // + 1: a CR before the LF
            LineTooLong(LineNumberAt(bytes, lineStart));
    }
    if (std::string_view(bytes).starts_with(UnfinishedMark))
        throw ScriptFormatError(
            1, std::string(Translate("ScriptReader",
                                     "a save to this file did not finish, so the script in it is incomplete")));
    if (WithoutByteOrderMark(bytes).starts_with("[MACROSES]") && bytes.back() != '\n')
        throw ScriptFormatError(LineNumberAt(bytes, bytes.size()),
                                std::string(Translate("ScriptReader",
                                                      "the last line has no line end, so the file may have been "
                                                      "cut short (if it is whole, end its last line)")));
    return bytes;
}

ReadScriptViews ReadSetupScriptViews(const std::filesystem::path& fileName)
{
    return ParseSetupScriptViews(ReadScriptBytes(fileName));
}

ReadScriptResult ParseSetupScript(std::string_view bytes)
{
    return WithTexts(ParseSetupScriptViews(std::string(bytes)));
}

ReadScriptResult ReadSetupScript(const std::filesystem::path& fileName)
{
    return WithTexts(ReadSetupScriptViews(fileName));
}

}  // namespace script
