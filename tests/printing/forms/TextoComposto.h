#pragma once

#include "printing/forms/UnLayoutComposto.h"
#include "support/TestDatabase.h"
#include "support/forms/ReportOutput.h"

#include <QDir>
#include <QStringList>
#include <gtest/gtest.h>

// The composite layouts read back from their PDF.
namespace textocomposto {

inline QString pasta()
{
    static const QString p = testsupport::workFolder(QStringLiteral("impressao_layouts"));
    return p;
}

inline QString arquivo(const QString& nome) { return QDir(pasta()).filePath(nome + QStringLiteral(".pdf")); }

// The document's text as pdftotext reads it, blanks made single; the page
// count through `paginas`.
inline QString texto(const printing::forms::PartesLayout& partes, const QString& nome, int* paginas = nullptr)
{
    const QString pdf = arquivo(nome);
    const platform::report::Document doc = printing::forms::GeraComposto(partes);
    if (paginas)
        *paginas = doc.pageCount();
    doc.writePdf(pdf);
    QStringList linhas;
    for (const QString& l : testsupport::pdfText(pdf).split(QLatin1Char('\n')))
        if (!l.simplified().isEmpty())
            linhas << l.simplified();
    return linhas.join(QLatin1Char('\n'));
}

// Each line appears, in the order given.
inline void emOrdem(const QString& t, std::initializer_list<const char*> linhas)
{
    qsizetype de = 0;
    for (const char* linha : linhas) {
        const qsizetype em = t.indexOf(QString::fromUtf8(linha), de);
        EXPECT_GE(em, 0) << linha << "\n" << t.toStdString();
        if (em >= 0)
            de = em;
    }
}

inline void ausentes(const QString& t, std::initializer_list<const char*> textos)
{
    for (const char* a : textos)
        EXPECT_FALSE(t.contains(QString::fromUtf8(a))) << a << "\n" << t.toStdString();
}

}  // namespace textocomposto
