#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QMap>
#include <QString>
#include <QStringList>

// Reading rendered reports back with the tools a user would trust:
// poppler's pdftotext, pdfinfo and pdftoppm, and zbar's zbarimg. A tool that
// is missing fails the running test (scripts/setup installs them).
namespace testsupport {

// Runs a program and returns its standard output; a program that cannot
// start or fails adds a test failure and gives an empty text.
QString runTool(const QString& program, const QStringList& arguments);

// The PDF's text laid out as on the page ("pdftotext -layout"), pages
// separated by form feeds.
QString pdfText(const QString& pdf);
// The text of one page (from 1).
QString pdfPageText(const QString& pdf, int page);
// The text of one page inside a rectangle given in tenths of a millimetre
// from the sheet's top left corner, blanks made single.
QString pdfAreaText(const QString& pdf, int page, int x, int y, int width, int height);
// The bytes already on the disk of the files still being written in a
// folder: the hidden temporaries an output is moved from once whole.
qint64 partialFileBytes(const QString& folder);
// "Pages", "Page size" ... as pdfinfo prints them.
QMap<QString, QString> pdfInfo(const QString& pdf);
// One page (from 1) as an image at the resolution given.
QImage pdfPageImage(const QString& pdf, int page, int dpi);
// A picture of one colour as the bytes of a file of that format ("JPG").
QByteArray pictureBytes(const QColor& colour, int width, int height, const char* format);
// The symbols zbarimg finds in an image file, as "TYPE:data".
QStringList decodeBarcodes(const QString& imageFile);
// The share of pixels (0 to 1) whose grey differs by more than the
// threshold; images of different sizes differ entirely.
double imageDifference(const QImage& a, const QImage& b, int threshold = 64);

}  // namespace testsupport
