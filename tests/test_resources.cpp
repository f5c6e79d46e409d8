// Checks the files the program is built with: the Windows manifest, icon and
// resource script, and the PNG icons listed in the Qt resource file.  They
// are read from APP_SOURCE_DIR, the app/ folder of the source tree.
#include <QtEndian>
#include <QFile>
#include <QImage>
#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QXmlStreamReader>
#include <QtTest>

#ifndef APP_SOURCE_DIR
#error "APP_SOURCE_DIR must name the app/ source folder"
#endif

namespace {

using Attributes = QMap<QString, QString>;

// Gives an empty array when the file cannot be opened, which looks the same as an empty file; the
// manifest and resource script tests report both as unreadable.
QByteArray ReadAppFile(const QString& name)
{
    QFile file(QStringLiteral(APP_SOURCE_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// As a map, an element's attributes can be compared in one step, in whatever order they stand; one
// missing or added makes the comparison fail.
Attributes ToMap(const QXmlStreamAttributes& attributes)
{
    Attributes map;
    for (const QXmlStreamAttribute& a : attributes)
        map.insert(a.qualifiedName().toString(), a.value().toString());
    return map;
}

// What the tests need from the manifest.
struct Manifest {
    QList<Attributes> ownIdentities;   // assemblyIdentity directly under assembly
    int dependencies = 0;
    QList<Attributes> dependencyIdentities;  // dependency/dependentAssembly/assemblyIdentity
    // The name of every start tag met, at any depth, so that a test can also assert that an
    // element is absent.
    QStringList elementNames;
    QString description;
    QString error;
};

// Keeps the names of the open elements as a path, so that elements of the same name are told apart
// by where they stand: "assembly/assemblyIdentity" is the program itself, while the one below
// dependency/dependentAssembly is a library it needs.
Manifest ParseManifest(const QByteArray& xml)
{
    Manifest m;
    QXmlStreamReader reader(xml);
    QStringList path;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const QString name = reader.name().toString();
            path.append(name);
            m.elementNames.append(name);
            const QString where = path.join(QLatin1Char('/'));
            if (where == QLatin1String("assembly/assemblyIdentity"))
                m.ownIdentities.append(ToMap(reader.attributes()));
            else if (where == QLatin1String("assembly/dependency"))
                ++m.dependencies;
            else if (where == QLatin1String("assembly/dependency/dependentAssembly/assemblyIdentity"))
                m.dependencyIdentities.append(ToMap(reader.attributes()));
            else if (where == QLatin1String("assembly/description"))
                m.description = reader.readElementText();
            // The end tag never reaches the branch below, so the name must be removed here;
            // otherwise all later siblings would seem to lie inside "assembly/description" and
            // would not be counted. After a parse error there is no end tag, and nothing is
            // removed.
            if (reader.isEndElement())  // readElementText() consumed the end tag
                path.removeLast();
        } else if (reader.isEndElement()) {
            path.removeLast();
        }
    }
    // An error also ends the loop. What was collected up to then is still returned, so callers
    // check the error before the rest.
    if (reader.hasError())
        m.error = reader.errorString();
    return m;
}

// Reads through a pointer, so the position need not be aligned and the result is the same on a
// big-endian machine. The range is not checked: both bytes must lie inside the data.
quint16 U16(const QByteArray& data, qsizetype at)
{
    return qFromLittleEndian<quint16>(data.constData() + at);
}

quint32 U32(const QByteArray& data, qsizetype at)
{
    return qFromLittleEndian<quint32>(data.constData() + at);
}

// One image of an icon file, as found through its directory entry.
struct IconImage {
    // In pixels, 1 to 256, with the directory's zero already translated.
    int width = 0;
    int height = 0;
    int colourCount = 0;
    int planes = 0;
    int bitCount = 0;
    quint32 bytes = 0;
    // Counted from the start of the file, not from the end of the directory.
    quint32 offset = 0;
};

// The file starts with 6 bytes, the image count at 4, then 16 bytes for each image. Entries that
// are cut off are left out: a file of 30 bytes that claims two images gives one, as the second
// would end at 38. The first 6 bytes must be there.
QList<IconImage> IconDirectory(const QByteArray& ico)
{
    QList<IconImage> images;
    const int count = U16(ico, 4);
    for (int i = 0; i < count && 6 + 16 * (i + 1) <= ico.size(); ++i) {
        const qsizetype at = 6 + 16 * i;
        IconImage image;
        // The size has one byte in the file, so 256 is stored as 0. The cast matters where char is
        // signed: 128 and above would come out negative.
        image.width = quint8(ico[at]) == 0 ? 256 : quint8(ico[at]);
        image.height = quint8(ico[at + 1]) == 0 ? 256 : quint8(ico[at + 1]);
        image.colourCount = quint8(ico[at + 2]);
        image.planes = U16(ico, at + 4);
        image.bitCount = U16(ico, at + 6);
        image.bytes = U32(ico, at + 8);
        image.offset = U32(ico, at + 12);
        images.append(image);
    }
    return images;
}

// Bitmap rows are padded to a multiple of 4 bytes. 16 pixels at 1 bit need 2 bytes but take (16 +
// 31) / 32 * 4 = 4; at 4 bits they take 8.
int RowBytes(int width, int bitsPerPixel)
{
    return (width * bitsPerPixel + 31) / 32 * 4;
}

// Header, colour table, colour bitmap and mask of a 4-bit square image.
quint32 FourBitImageBytes(int size)
{
    // For size 32: 40 + 64 + (16 + 4) * 32 = 744 bytes; for size 16: 40 + 64 + (8 + 4) * 16 = 296.
    return 40 + 16 * 4 + (RowBytes(size, 4) + RowBytes(size, 1)) * size;
}

// Decodes a 4-bit icon image (BITMAPINFOHEADER, 16-colour table, colour
// bitmap, transparency mask, both bottom-up) into an ARGB image.
QImage DecodeFourBitImage(const QByteArray& ico, const IconImage& entry)
{
    // Nothing is checked from here on: the caller must have made sure that the image is 4-bit, has
    // the expected dimensions and lies inside the file.
    const qsizetype header = entry.offset;
    const int width = int(U32(ico, header + 4));
    // The stored height counts the colour bitmap and the mask together, so a 32-pixel image says
    // 64.
    const int height = int(U32(ico, header + 8)) / 2;
    // The header's first field is its own length, and the colour table follows directly.
    const qsizetype palette = header + U32(ico, header);
    const qsizetype colours = palette + 16 * 4;
    const qsizetype mask = colours + qsizetype(RowBytes(width, 4)) * height;
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        // The file holds the bottom row first, so the top row of a 32-pixel image is row 31 there.
        const int row = height - 1 - y;
        for (int x = 0; x < width; ++x) {
            const quint8 pair = quint8(ico[colours + row * RowBytes(width, 4) + x / 2]);
            // Each byte holds two pixels, the left one in the high half: 0x3a is colour 3, then
            // colour 10.
            const int index = x % 2 == 0 ? pair >> 4 : pair & 0x0f;
            const quint8 bits = quint8(ico[mask + row * RowBytes(width, 1) + x / 8]);
            // The mask has eight pixels to a byte, the leftmost in the highest bit: x = 10 is bit
            // 0x20 of the row's second byte. A set bit means transparent.
            const bool transparent = bits & (0x80 >> (x % 8));
            const qsizetype c = palette + 4 * index;
            // Table entries are stored blue, green, red. A transparent pixel becomes 0 whatever
            // its colour index, which the comparison with the PNGs relies on; all others are fully
            // opaque.
            image.setPixel(x, y, transparent ? 0u
                                             : qRgb(quint8(ico[c + 2]), quint8(ico[c + 1]), quint8(ico[c])));
        }
    }
    return image;
}

// The colours come out with alpha 255, so they can be compared directly with other qRgb() values.
// The table is taken to have 16 entries.
QList<QRgb> IconPalette(const QByteArray& ico, const IconImage& entry)
{
    QList<QRgb> palette;
    const qsizetype at = entry.offset + U32(ico, entry.offset);
    for (int i = 0; i < 16; ++i)
        palette.append(qRgb(quint8(ico[at + 4 * i + 2]), quint8(ico[at + 4 * i + 1]), quint8(ico[at + 4 * i])));
    return palette;
}

// Relative to the app folder, the form in which icons.qrc lists the file too; one name thus serves
// both for loading and for checking the list.
QString PngName(int size)
{
    return QStringLiteral("icons/gui_zebrix-%1.png").arg(size);
}

}  // namespace

// The tests share no state: each reads the files it needs again, so they can run alone or in any
// order.
class TestResources : public QObject {
    Q_OBJECT

private slots:
    void manifestNamesTheProgramAndOneDependency();
    void iconHoldsTwoSixteenColourImages_data();
    void iconHoldsTwoSixteenColourImages();
    void iconImagesMatchThePngs_data();
    void iconImagesMatchThePngs();
    void resourceScriptNamesIconAndManifest();
    void pngIconsAreListedAndTransparentAroundTheWindow_data();
    void pngIconsAreListedAndTransparentAroundTheWindow();
};

void TestResources::manifestNamesTheProgramAndOneDependency()
{
    const QByteArray xml = ReadAppFile(QStringLiteral("GUI_ZEBRIX.manifest"));
    QVERIFY2(!xml.isEmpty(), "GUI_ZEBRIX.manifest cannot be read");
    // The declaration must be the very first bytes; even a blank line or a byte order mark before
    // it fails.
    QVERIFY2(xml.startsWith("<?xml") && xml.contains("encoding=\"UTF-8\""), "not declared as UTF-8 XML");

    const Manifest m = ParseManifest(xml);
    QVERIFY2(m.error.isEmpty(), qPrintable(m.error));

    QCOMPARE(m.ownIdentities.size(), 1);
    const Attributes own = m.ownIdentities.first();
    QCOMPARE(own.value(QStringLiteral("type")), QStringLiteral("win32"));
    QCOMPARE(own.value(QStringLiteral("processorArchitecture")), QStringLiteral("x86"));
    QCOMPARE(own.value(QStringLiteral("version")), QStringLiteral("5.1.0.0"));
    QCOMPARE(own.value(QStringLiteral("name")), QStringLiteral("GuiZebrixDevelopers.GUI_ZEBRIX"));
    QCOMPARE(m.description, QStringLiteral("GUI_ZEBRIX, by the GUI_ZEBRIX developers"));

    QCOMPARE(m.dependencies, 1);
    QCOMPARE(m.dependencyIdentities.size(), 1);
    const Attributes expected{
        {QStringLiteral("type"), QStringLiteral("win32")},
        {QStringLiteral("name"), QStringLiteral("Microsoft.Windows.Common-Controls")},
        {QStringLiteral("version"), QStringLiteral("6.0.0.0")},
        {QStringLiteral("processorArchitecture"), QStringLiteral("x86")},
        {QStringLiteral("publicKeyToken"), QStringLiteral("6595b64144ccf1df")},
        {QStringLiteral("language"), QStringLiteral("*")},
    };
    // Compares the whole set, so an extra attribute fails as well as a wrong value.
    QCOMPARE(m.dependencyIdentities.first(), expected);

    // Either element would bring an execution level request into the manifest. The names were
    // collected without their namespace prefix, so a prefixed element is found too.
    QVERIFY(!m.elementNames.contains(QStringLiteral("requestedExecutionLevel")));
    QVERIFY(!m.elementNames.contains(QStringLiteral("trustInfo")));
}

void TestResources::iconHoldsTwoSixteenColourImages_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("size");
    // The row ties each size to its place in the directory: swapping the two images in the file
    // fails the test.
    QTest::newRow("32x32") << 0 << 32;
    QTest::newRow("16x16") << 1 << 16;
}

void TestResources::iconHoldsTwoSixteenColourImages()
{
    QFETCH(int, entry);
    QFETCH(int, size);
    const QByteArray ico = ReadAppFile(QStringLiteral("mainicon.ico"));
    // The three reads that follow need these 6 bytes.
    QVERIFY2(ico.size() >= 6, "mainicon.ico cannot be read");
    QCOMPARE(U16(ico, 0), quint16(0));
    QCOMPARE(U16(ico, 2), quint16(1));  // an icon, not a cursor
    QCOMPARE(U16(ico, 4), quint16(2));

    const QList<IconImage> images = IconDirectory(ico);
    // Cut-off entries are not returned, so this also proves that both directory entries are
    // complete, and that the index below is valid.
    QCOMPARE(images.size(), 2);
    const IconImage image = images.at(entry);
    QCOMPARE(image.width, size);
    QCOMPARE(image.height, size);
    QCOMPARE(image.colourCount, 16);
    QCOMPARE(image.planes, 1);
    QCOMPARE(image.bitCount, 4);

    // The entry's byte count covers exactly the header, colour table,
    // colour bitmap and mask, and lies inside the file.
    QCOMPARE(image.bytes, FourBitImageBytes(size));
    // The offset is widened before the addition, so that where qsizetype has 64 bits the sum
    // cannot wrap round. The header reads below depend on this check.
    QVERIFY(qsizetype(image.offset) + image.bytes <= ico.size());

    const qsizetype h = image.offset;
    QCOMPARE(U32(ico, h), quint32(40));                 // biSize
    QCOMPARE(qint32(U32(ico, h + 4)), size);            // biWidth
    QCOMPARE(qint32(U32(ico, h + 8)), 2 * size);        // biHeight: colours and mask
    QCOMPARE(U16(ico, h + 12), quint16(1));             // biPlanes
    QCOMPARE(U16(ico, h + 14), quint16(4));             // biBitCount
    QCOMPARE(U32(ico, h + 16), quint32(0));             // uncompressed
}

void TestResources::iconImagesMatchThePngs_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("size");
    QTest::newRow("32x32") << 0 << 32;
    QTest::newRow("16x16") << 1 << 16;
}

// The Windows icon and the PNGs come from one drawing: decoding an icon
// image by hand must give the PNG of that size, pixel for pixel.
void TestResources::iconImagesMatchThePngs()
{
    QFETCH(int, entry);
    QFETCH(int, size);
    const QByteArray ico = ReadAppFile(QStringLiteral("mainicon.ico"));
    const QList<IconImage> images = IconDirectory(ico);
    QVERIFY(entry < images.size());
    const IconImage& image = images.at(entry);
    // These checks repeat some of the other icon test because its failure does not stop this one,
    // and the decoder trusts what they establish.
    QCOMPARE(image.width, size);
    QCOMPARE(image.bitCount, 4);
    QCOMPARE(image.bytes, FourBitImageBytes(size));
    QVERIFY(qsizetype(image.offset) + image.bytes <= ico.size());
    QCOMPARE(U32(ico, image.offset), quint32(40));
    QCOMPARE(qint32(U32(ico, image.offset + 4)), size);
    QCOMPARE(qint32(U32(ico, image.offset + 8)), 2 * size);

    const QImage decoded = DecodeFourBitImage(ico, image);
    const QImage png = QImage(QStringLiteral(APP_SOURCE_DIR "/") + PngName(size))
                           .convertToFormat(QImage::Format_ARGB32);
    // A PNG that does not load has size 0 x 0 and fails here, before any pixel is read.
    QCOMPARE(png.size(), decoded.size());
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb p = png.pixel(x, y);
            const QRgb d = decoded.pixel(x, y);
            // A fully transparent PNG pixel may carry any hidden colour, so only its transparency
            // counts: 0x00ffffff matches the icon's 0. A half-transparent one never matches, since
            // decoded pixels are either 0 or opaque.
            const bool same = qAlpha(p) == 0 ? d == 0u : p == d;
            if (!same)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2): icon %3, PNG %4")
                                     .arg(x).arg(y).arg(d, 8, 16, QLatin1Char('0')).arg(p, 8, 16, QLatin1Char('0'))));
        }
    }
}

void TestResources::resourceScriptNamesIconAndManifest()
{
    const QString rc = QString::fromUtf8(ReadAppFile(QStringLiteral("GUI_ZEBRIX.rc")));
    QVERIFY2(!rc.isEmpty(), "GUI_ZEBRIX.rc cannot be read");

    // The pattern must fill a line, so a statement behind // does not count. The raw string needs
    // its own delimiter because the pattern itself contains a parenthesis followed by a quote.
    const QRegularExpression icon(QString::fromLatin1(R"re(^\s*MAINICON\s+ICON\s+"([^"]+)"\s*$)re"),
                                  QRegularExpression::MultilineOption);
    // 24 is the Windows resource type for manifests, and 1 is the id under which Windows looks for
    // a program's own.
    const QRegularExpression manifest(QString::fromLatin1(R"re(^\s*1\s+24\s+"([^"]+)"\s*$)re"),
                                      QRegularExpression::MultilineOption);
    const QRegularExpressionMatch iconMatch = icon.match(rc);
    const QRegularExpressionMatch manifestMatch = manifest.match(rc);
    QVERIFY2(iconMatch.hasMatch(), "no MAINICON ICON line");
    QVERIFY2(manifestMatch.hasMatch(), "no type 24 resource with id 1");
    QCOMPARE(iconMatch.captured(1), QStringLiteral("mainicon.ico"));
    QCOMPARE(manifestMatch.captured(1), QStringLiteral("GUI_ZEBRIX.manifest"));
    // A plain search of the text: the word fails the test even in a comment.
    QVERIFY(!rc.contains(QStringLiteral("VERSIONINFO")));
}

void TestResources::pngIconsAreListedAndTransparentAroundTheWindow_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 32, 48, 64, 128, 256})
        QTest::addRow("%d", size) << size;
}

void TestResources::pngIconsAreListedAndTransparentAroundTheWindow()
{
    QFETCH(int, size);

    // icons.qrc offers the file as :/icons/<size>.png.
    QXmlStreamReader qrc(ReadAppFile(QStringLiteral("icons.qrc")));
    // Stays empty when no entry matches, and the comparison with the PNG's name then fails.
    QString listed;
    QString prefix;
    while (!qrc.atEnd()) {
        if (qrc.readNext() != QXmlStreamReader::StartElement)
            continue;
        // A file element belongs to the qresource around it, whose start tag comes first; one
        // without a prefix resets this to empty.
        if (qrc.name() == QLatin1String("qresource"))
            prefix = qrc.attributes().value(QLatin1String("prefix")).toString();
        else if (qrc.name() == QLatin1String("file")
                 && qrc.attributes().value(QLatin1String("alias")) == QStringLiteral("%1.png").arg(size)
                 && prefix == QLatin1String("/icons"))
            listed = qrc.readElementText();
    }
    QVERIFY2(!qrc.hasError(), qPrintable(qrc.errorString()));
    QCOMPARE(listed, PngName(size));

    const QImage png(QStringLiteral(APP_SOURCE_DIR "/") + PngName(size));
    QVERIFY2(!png.isNull(), qPrintable(PngName(size) + QStringLiteral(" does not load")));
    QCOMPARE(png.size(), QSize(size, size));
    QVERIFY(png.hasAlphaChannel());
    // Corner and centre together rule out an image that is opaque all over or blank.
    QCOMPARE(qAlpha(png.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(png.pixel(size / 2, size / 2)), 255);

    // Every pixel is either fully transparent or one of the icon's 16 colours.
    const QByteArray ico = ReadAppFile(QStringLiteral("mainicon.ico"));
    const QList<IconImage> images = IconDirectory(ico);
    QVERIFY(!images.isEmpty());
    // The first image's colours serve as the measure for all sizes, also those that the icon file
    // does not hold.
    const QList<QRgb> palette = IconPalette(ico, images.first());
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb p = png.pixel(x, y);
            if (qAlpha(p) == 0)
                continue;
            // Smoothed edges with partial transparency fail here, even if their colour is in the
            // table.
            if (qAlpha(p) != 255 || !palette.contains(qRgb(qRed(p), qGreen(p), qBlue(p))))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3")
                                     .arg(x).arg(y).arg(p, 8, 16, QLatin1Char('0'))));
        }
    }
}

// No GUI application is needed: QImage loads and converts images without one, so the tests run
// without a display.
QTEST_GUILESS_MAIN(TestResources)
#include "test_resources.moc"
