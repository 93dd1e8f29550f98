#include "fiscal/UnEfdContribuicoesBlocos.h"

#include "platform/db/Sql.h"

#include <QCoreApplication>

namespace fiscal::efdcontrib {

namespace {

using namespace campo;

void processaEventos()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

// IND_MOV "1": the block carries no data.
void blocoVazio(GeracaoEfdContrib& g, QChar bloco)
{
    processaEventos();
    g.arquivo.grava(bloco + QStringLiteral("001"), {c(QStringLiteral("1"), 1)});
    GravaEncerramentoBloco(g, bloco);
}

}  // namespace

void GravaEncerramentoBloco(GeracaoEfdContrib& g, QChar bloco) { g.arquivo.gravaEncerramento(bloco + QStringLiteral("990")); }

void GeraBlocoD(GeracaoEfdContrib& g) { blocoVazio(g, QLatin1Char('D')); }
void GeraBlocoF(GeracaoEfdContrib& g) { blocoVazio(g, QLatin1Char('F')); }
void GeraBlocoI(GeracaoEfdContrib& g) { blocoVazio(g, QLatin1Char('I')); }
void GeraBloco1(GeracaoEfdContrib& g) { blocoVazio(g, QLatin1Char('1')); }

void GravaAberturaBlocoC(GeracaoEfdContrib& g)
{
    g.arquivo.grava(QStringLiteral("C001"), {c(QStringLiteral("0"), 1)});
    const QString cnpj = platform::db::scalarOr<QString>(*g.tr, QStringLiteral("select cp.no_cnpj_cpf from cad_pessoa cp where cp.id_pessoa = :empresa"),
                                                         {{QStringLiteral("empresa"), g.idEmpresa}}, QString());
    // IND_ESCRI "2": the bookkeeping of individual documents.
    g.arquivo.grava(QStringLiteral("C010"), {c(cnpj, 14), c(QStringLiteral("2"), 1)});
}

QStringList RegistrosBloco9EfdContrib(const fiscal::sped::ArquivoSped& arquivo)
{
    static const QStringList todos = QStringLiteral(
        "0000 0001 0100 0110 0140 0145 0150 0190 0200 0400 0450 0500 0990 A001 A010 A100 A170 A990 C001 C010 C100 C110 C120 C170 C990"
        " D001 D990 F001 F990 I001 I990 M001 M200 M205 M210 M400 M410 M600 M605 M610 M800 M810 M990 P001 P010 P100 P200 P990"
        " 1001 1990 9001 9900 9990 9999")
                                         .split(QLatin1Char(' '));
    static const QStringList condicionais = QStringLiteral("A010 A100 A170 C120 M205 M210 M400 M410 M605 M610 M800 M810").split(QLatin1Char(' '));
    QStringList lista;
    for (const QString& registro : todos)
        if (!condicionais.contains(registro) || arquivo.linhasRegistro(registro) > 0)
            lista << registro;
    return lista;
}

void GeraBloco9(GeracaoEfdContrib& g)
{
    processaEventos();
    fiscal::sped::ArquivoSped& a = g.arquivo;
    a.grava(QStringLiteral("9001"), {c(QStringLiteral("0"), 1)});
    const QStringList lista = RegistrosBloco9EfdContrib(a);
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

}  // namespace fiscal::efdcontrib
