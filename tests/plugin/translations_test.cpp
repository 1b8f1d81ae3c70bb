/*
 * Checks every .ts file in FORMASPDV_I18N_DIR: each non-empty translation must begin and end with
 * whitespace exactly where the source text before it does.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

namespace {

// Empty text has no edge space, so an empty source only matches a translation without edge spaces.
bool startsWithSpace(const QString& text) {
    return !text.isEmpty() && text.front().isSpace();
}
bool endsWithSpace(const QString& text) {
    return !text.isEmpty() && text.back().isSpace();
}

// Texts are joined to what follows them ("Listagem " + a caption), so a translation that drops
// the source's edge spaces runs two words together.
TEST(Translations, KeepTheSpacesAtTheEdgesOfTheirSource) {
    const QStringList files =
        QDir(QStringLiteral(FORMASPDV_I18N_DIR)).entryList({QStringLiteral("*.ts")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& name : files) {
        QFile file(QDir(QStringLiteral(FORMASPDV_I18N_DIR)).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        QXmlStreamReader xml(&file);
        QString source;
        int translated = 0;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) {
                continue;
            }
            if (xml.name() == QLatin1String("source")) {
                // The source is kept until the next translation element, pairing each translation
                // with the source read before it.
                source = xml.readElementText();
            } else if (xml.name() == QLatin1String("translation")) {
                const QString translation = xml.readElementText();
                // Empty translations are skipped and not counted.
                if (translation.isEmpty()) {
                    continue;
                }
                ++translated;
                EXPECT_EQ(startsWithSpace(source), startsWithSpace(translation))
                    << name.toStdString() << ": \"" << source.toStdString() << "\"";
                EXPECT_EQ(endsWithSpace(source), endsWithSpace(translation))
                    << name.toStdString() << ": \"" << source.toStdString() << "\"";
            }
        }
        EXPECT_FALSE(xml.hasError()) << name.toStdString();
        // Each file must hold at least one non-empty translation, so a file of only empty entries
        // fails.
        EXPECT_GT(translated, 0) << name.toStdString();
    }
}

}  // namespace
