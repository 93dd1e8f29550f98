#include "screens/Programa.h"
#include "support/Referencias.h"

#include "commercial/UnDespachoImpressao.h"
#include "commercial/UnDocumentosTransporteOperacao.h"
#include "commercial/UnImpressaoOperacao.h"
#include "exchange/UnCancelamentoNFe.h"
#include "exchange/UnDespachoNFSe.h"
#include "shell/forms/FormRegistry.h"

#include <QFile>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace {

// The stand-ins of the table of pending steps, as it stands in docs/.
QStringList pendentes()
{
    QFile f(testsupport::caminhoFonte("/docs/PENDING.md"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList nomes;
    // Takes the second cell of a row without its backticks, so area fiscal followed by a
    // backticked AcoesNFe gives AcoesNFe. The header has no backticks there and drops out, as does
    // a row whose area holds anything but lower-case ASCII letters.
    static const QRegularExpression linha(QStringLiteral("^\\| [a-z]+ \\| `([^`]+)` \\|"));
    for (const QString& l : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
        if (const auto m = linha.match(l); m.hasMatch())
            nomes << m.captured(1);
    return nomes;
}

using Registrado = std::function<bool()>;

// One set hook is enough: with geraNFSe set and geraConsultaLoteNFSe empty the result is true. The
// lambda captures by reference, so it sees the hooks as they are at the call, and they must
// outlive it.
template <class... F>
Registrado algum(const F&... f)
{
    return [&f...] { return (static_cast<bool>(f) || ...); };
}

// How the program registers a stand-in's real routine, for the stand-ins
// that are hooks; a screen is looked up by its class name.
const std::map<QString, Registrado>& ganchos()
{
    // Built once, on the first call, yet a hook registered later still counts because the values
    // are checks and not results. A key has to equal the backticked name in the table character
    // for character.
    static const std::map<QString, Registrado> g = [] {
        auto& i = commercial::impressaoDocumentos();
        auto& m = commercial::monitorDocumentosFiscais();
        auto& a = commercial::acoesNFe();
        auto& n = commercial::rotinasNFSeNacional();
        auto& e = exchange::escritoresNFSe();
        auto& c = exchange::cancelamentosNFSe();
        return std::map<QString, Registrado>{
            {QStringLiteral("ImpressaoDocumentos.imprimeLayout"), algum(i.imprimeLayout)},
            {QStringLiteral("ImpressaoDocumentos.geraSolicitacaoNFe"), algum(i.geraSolicitacaoNFe)},
            {QStringLiteral("ImpressaoDocumentos.imprimeDANFE"), algum(i.imprimeDANFE)},
            {QStringLiteral("ImpressaoDocumentos.geraConsultaSituacaoNFe"), algum(i.geraConsultaSituacaoNFe)},
            {QStringLiteral("ImpressaoDocumentos NFS-e hooks"), algum(i.geraConsultaLoteNFSe, i.geraNFSe)},
            {QStringLiteral("ImpressaoDocumentos.imprimeBoletosPendentes"), algum(i.imprimeBoletosPendentes)},
            {QStringLiteral("MonitorDocumentosFiscais"), algum(m.IniciarMonitorDANFE, m.VerificarUniDANFE, m.IniciarMonitorNFSe)},
            {QStringLiteral("AcoesNFe"), algum(a.detalhes, a.consultaSite, a.consultaSituacao, a.copiaXML, a.recupera)},
            {QStringLiteral("RotinasNFSeNacional"),
             algum(n.ConfigurarConexaoPadrao, n.ImprimirNFSeRetornoConsulta, n.ImprimirNFSeRetornoLote)},
            {QStringLiteral("EscritoresNFSeMunicipais"), algum(e.indaiatuba, e.betha, e.equiplano, e.castro, e.egoverne, e.fintel)},
            {QStringLiteral("GerarCancelamentoNFSeNacional"), algum(c.nacional)},
            {QStringLiteral("GerarCancelamentoNFSeCastro"), algum(c.castro)},
        };
    }();
    return g;
}

class PendentesPrograma : public telas::ProgramaSuite {};

// A pending step says that a routine is not there yet; once the program
// registers the real one, the line is no longer true and has to go.
TEST_F(PendentesPrograma, NoStandInIsAlsoRegisteredForReal)
{
    QFile tabela(testsupport::caminhoFonte("/docs/PENDING.md"));
    ASSERT_TRUE(tabela.open(QIODevice::ReadOnly)) << "docs/PENDING.md is missing";
    // The header is compared word for word because a table that changed its layout could yield no
    // names, and the loop below would then pass without checking anything.
    ASSERT_TRUE(QString::fromUtf8(tabela.readAll()).contains(QStringLiteral("| area | stand-in | what waits | file |")))
        << "docs/PENDING.md has lost its table";
    const QStringList nomes = pendentes();
    static const QRegularExpression classe(QStringLiteral("^Tfrm[A-Za-z0-9_]+$"));
    for (const QString& nome : nomes) {
        if (const auto g = ganchos().find(nome); g != ganchos().end())
            EXPECT_FALSE(g->second()) << nome.toStdString() << " is pending but the program registers it";
        else if (classe.match(nome).hasMatch())
            EXPECT_FALSE(static_cast<bool>(shell::formFactory(nome)))
                << nome.toStdString() << " is pending but the program registers the screen";
    }
}

}  // namespace
