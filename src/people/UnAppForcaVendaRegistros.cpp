#include "people/UnAppForcaVendaRegistros.h"

namespace people {

namespace {

// A register the app keeps by name: its table, key column and path, from
// the fixed list below only.
struct RegistroNomeApp {
    const char* tabela;
    const char* chave;
    const char* caminho;
};
constexpr RegistroNomeApp kGrupoICMSApp{"TAB_GRUPO_ICMS", "ID_GRUPO_ICMS", "/grupos-icms"};
constexpr RegistroNomeApp kFormaPagamentoApp{"FIX_TP_PAGTO", "ID_TP_PAGTO", "/formas-pagamento"};
constexpr RegistroNomeApp kPlanoPagamentoApp{"TAB_PLANO_PAGTO", "ID_PLANO_PAGTO", "/planos-pagamento"};

QString enviaRegistroApp(const RegistroNomeApp& reg, int id, OperacaoApp operacao, const QString& idApp, const QString& nome)
{
    const QString recurso = QLatin1String(reg.caminho);
    RespostaAppForcaVenda r;
    switch (operacao) {
    case OperacaoApp::Inclusao:
        r = ChamaAppForcaVenda(QStringLiteral("POST"), recurso, CorpoNomeApp(nome), LeituraRespostaApp::PorNome,
                               TextoSucessoApp(operacao));
        break;
    case OperacaoApp::Alteracao:
        r = ChamaAppForcaVenda(QStringLiteral("PUT"), CaminhoAppForcaVenda(recurso, idApp), CorpoNomeApp(nome),
                               LeituraRespostaApp::PorNome, TextoSucessoApp(operacao));
        break;
    case OperacaoApp::Exclusao:
        r = ChamaAppForcaVenda(QStringLiteral("DELETE"), CaminhoAppForcaVenda(recurso, idApp), {},
                               LeituraRespostaApp::PorPosicao, TextoSucessoApp(operacao));
        break;
    }
    GravaOperacaoApp(reg.tabela, reg.chave, id, operacao, r, idApp);
    return r.ok ? QStringLiteral("OK") : QString();
}

}  // namespace

QByteArray CorpoNomeApp(const QString& nome) { return (QStringLiteral("{\"nome\":") + EscapaTextoJSON(nome) + QLatin1Char('}')).toUtf8(); }

QString IncluiGrupoICMSAppForcaVenda(int idGrupo, const QString& nome)
{
    return enviaRegistroApp(kGrupoICMSApp, idGrupo, OperacaoApp::Inclusao, {}, nome);
}

QString AlteraGrupoICMSAppForcaVenda(int idGrupo, const QString& idApp, const QString& nome)
{
    return enviaRegistroApp(kGrupoICMSApp, idGrupo, OperacaoApp::Alteracao, idApp, nome);
}

QString ExcluiGrupoICMSAppForcaVenda(int idGrupo, const QString& idApp)
{
    return enviaRegistroApp(kGrupoICMSApp, idGrupo, OperacaoApp::Exclusao, idApp, {});
}

QString IncluiFormaPagamentoAppForcaVenda(int idFormaPagamento, const QString& nome)
{
    return enviaRegistroApp(kFormaPagamentoApp, idFormaPagamento, OperacaoApp::Inclusao, {}, nome);
}

QString AlteraFormaPagamentoAppForcaVenda(int idFormaPagamento, const QString& idApp, const QString& nome)
{
    return enviaRegistroApp(kFormaPagamentoApp, idFormaPagamento, OperacaoApp::Alteracao, idApp, nome);
}

QString ExcluiFormaPagamentoAppForcaVenda(int idFormaPagamento, const QString& idApp)
{
    return enviaRegistroApp(kFormaPagamentoApp, idFormaPagamento, OperacaoApp::Exclusao, idApp, {});
}

QString IncluiPlanoPagamentoAppForcaVenda(int idPlano, const QString& nome)
{
    return enviaRegistroApp(kPlanoPagamentoApp, idPlano, OperacaoApp::Inclusao, {}, nome);
}

QString AlteraPlanoPagamentoAppForcaVenda(int idPlano, const QString& idApp, const QString& nome)
{
    return enviaRegistroApp(kPlanoPagamentoApp, idPlano, OperacaoApp::Alteracao, idApp, nome);
}

QString ExcluiPlanoPagamentoAppForcaVenda(int idPlano, const QString& idApp)
{
    return enviaRegistroApp(kPlanoPagamentoApp, idPlano, OperacaoApp::Exclusao, idApp, {});
}

}  // namespace people
