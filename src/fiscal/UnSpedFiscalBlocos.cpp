#include "fiscal/UnSpedFiscalBlocos.h"

#include "fiscal/UnSpedFiscalLinha.h"

#include <QCoreApplication>

namespace fiscal::sped {

namespace {

using namespace campo;

void processaEventos()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

void blocoVazio(GeracaoSped& g, const QString& bloco)
{
    processaEventos();
    g.arquivo.grava(bloco + QStringLiteral("001"), {c(QStringLiteral("1"), 1)});
    g.arquivo.gravaEncerramento(bloco + QStringLiteral("990"));
}

}  // namespace

void GeraBlocoB(GeracaoSped& g) { blocoVazio(g, QStringLiteral("B")); }
void GeraBlocoG(GeracaoSped& g) { blocoVazio(g, QStringLiteral("G")); }

void GeraBloco1(GeracaoSped& g)
{
    processaEventos();
    g.arquivo.grava(QStringLiteral("1001"), {c(QStringLiteral("0"), 1)});
    // IND_REST_RESSARC_COMPL_ICMS, the 13th answer, came with layout 014.
    const int versao = g.sVersaoLayoutSped.toInt();
    g.arquivo.grava(QStringLiteral("1010"), QStringList(versao > 0 && versao < 14 ? 12 : 13, QStringLiteral("N")));
    g.arquivo.gravaEncerramento(QStringLiteral("1990"));
}

QStringList RegistrosBloco9(const QString& atividadeEfd)
{
    static const QStringList todos = QStringLiteral(
        "0000 0001 0005 0015 0100 0150 0190 0200 0400 0450 0460 0990 B001 B990 C001 C100 C110 C113 C115 C120 C140"
        " C141 C160 C170 C190 C300 C310 C320 C321 C350 C370 C390 C400 C405 C420 C490 C500 C510 C590 C990 D001"
        " D100 D130 D150 D160 D162 D190 D195 D990 E001 E100 E110 E116 E500 E510 E520 E990 G001 G990 H001 H005 H010"
        " H990 K001 K100 K200 K230 K235 K280 K990 1001 1010 1990 9001 9900 9990 9999")
                                         .split(QLatin1Char(' '));
    if (atividadeEfd.trimmed() == QLatin1String("0"))
        return todos;
    QStringList lista = todos;
    lista.removeAll(QStringLiteral("E500"));
    lista.removeAll(QStringLiteral("E510"));
    lista.removeAll(QStringLiteral("E520"));
    return lista;
}

void GeraBloco9(GeracaoSped& g)
{
    processaEventos();
    ArquivoSped& a = g.arquivo;
    a.grava(QStringLiteral("9001"), {c(QStringLiteral("0"), 1)});
    QStringList lista = RegistrosBloco9(g.sCdAtividadeEfd);
    // The inventory's complement is listed in the files that carry it.
    if (a.linhasRegistro(QStringLiteral("H020")) > 0)
        lista.insert(lista.indexOf(QStringLiteral("H010")) + 1, QStringLiteral("H020"));
    for (const QString& registro : lista) {
        int quantidade = a.linhasRegistro(registro);
        if (registro == QLatin1String("9900"))
            quantidade = int(lista.size());
        else if (registro == QLatin1String("9990") || registro == QLatin1String("9999"))
            quantidade = 1;
        a.grava(QStringLiteral("9900"), {c(registro, 4), QString::number(quantidade)});
    }
    // 9990 counts the 9999 line still to come.
    a.gravaSemRegistro(QStringLiteral("9990"), [&a] { return a.linhasBloco(QLatin1Char('9')) + 1; });
    a.gravaSemRegistro(QStringLiteral("9999"), [&a] { return a.totalLinhas(); });
}

}  // namespace fiscal::sped
