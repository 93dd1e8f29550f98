#include "finance/UnDuplicaLancamento.h"
#include "shared/UnDatas.h"

#include "finance/UnCentrosCustoFinanceiro.h"
#include "finance/UnDiasUteis.h"
#include "finance/UnRegrasFinanceiro.h"
#include "platform/db/Campos.h"
#include "platform/core/Messages.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/UnValoresFinanceiro.h"

using platform::db::Rows;
using platform::db::Transaction;
using platform::ui::Icon;
using platform::ui::refuse;

namespace {

bool digitoCopia(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The trailing digits counted up by one with carry; false when they are all 9.
bool somaDigitosCopia(QString& s, int quantos)
{
    const int inicio = s.size() - quantos;
    for (int i = s.size() - 1; i >= inicio; --i) {
        if (s[i] != QLatin1Char('9')) {
            s[i] = QChar(s[i].unicode() + 1);
            for (int j = i + 1; j < s.size(); ++j)
                s[j] = QLatin1Char('0');
            return true;
        }
    }
    return false;
}

}  // namespace

QString IncrementaNumero(const QString& numero)
{
    if (numero.isEmpty())
        return numero;
    QString s = numero;
    const int n = s.size();
    const QChar c1 = s[n - 1];
    const bool d1 = digitoCopia(c1);
    const bool d2 = n >= 2 && digitoCopia(s[n - 2]);
    const bool d3 = n >= 3 && digitoCopia(s[n - 3]);
    if (c1 >= QLatin1Char('A') && c1 <= QLatin1Char('Y')) {
        s[n - 1] = QChar(c1.unicode() + 1);
        return s;
    }
    if (d1 && d2 && d3) {
        somaDigitosCopia(s, 3);
        return s;
    }
    if (d1 && d2) {
        somaDigitosCopia(s, 2);
        return s;
    }
    if (c1 == QLatin1Char('9'))
        return s.left(n - 1) + QStringLiteral("10");
    if (c1 >= QLatin1Char('0') && c1 < QLatin1Char('Z'))
        s[n - 1] = QChar(c1.unicode() + 1);
    return s;
}

QDate CalculaVencimentoMesmoDia::calcula(const QString& flag, int dias)
{
    QDate r = data.addDays(dias);
    const int d = r.day();
    if (flag != QLatin1String("S") || dias % 30 != 0) {
        data = r;
        return r;
    }
    if (diaMes == 0) {
        diaMes = d;
        data = r;
        return r;
    }
    const int m = diaMes;
    if (d > m) {
        if (d - m <= 15)
            r = QDate(r.year(), r.month(), m);
        else
            r = QDate(r.year(), r.month(), r.daysInMonth()).addDays(m);
    } else if (m - d <= 15) {
        if (r.daysInMonth() >= m)
            r = QDate(r.year(), r.month(), m);
    } else {
        r = QDate(r.year(), r.month(), 1).addDays(-1);
        if (r.daysInMonth() > m)
            r = QDate(r.year(), r.month(), m);
    }
    data = r;
    return r;
}

namespace finance {

void aplicaPerfilCopia(OpcoesCopia& o, PerfilCopia perfil)
{
    o.incrementaNumero = perfil != PerfilCopia::MesmoDocumento;
    o.incrementaVencimento = perfil != PerfilCopia::MesmoDocumento;
    o.incrementaEmissao = perfil == PerfilCopia::NovoDocumento;
}

int motivoSugeridoCopia(Transaction& tr, int idMotivo)
{
    const int sugerido = platform::db::scalarOr<int>(
        tr, QStringLiteral("select id_motivo_movimento_dup from tab_motivo_financ where id_motivo_financ = :id"),
        {{"id", idMotivo}}, 0);
    return sugerido != 0 ? sugerido : idMotivo;
}

DadosCopia DadosFonteCopia(Transaction& tr, int idFinanceiro)
{
    Rows r = platform::db::firstRow(tr, QStringLiteral("select id_motivo_financ, id_pessoa from mov_financeiro where id_financeiro = :id"),
                                    {{"id", idFinanceiro}});
    if (r.eof())
        return {};
    return {r[0].isNull() ? 0 : r[0].asInteger(), r[1].isNull() ? 0 : r[1].asInteger()};
}

QString rotuloPessoaMotivo(Transaction& tr, int idMotivo)
{
    const auto lado = platform::db::scalar<int>(
        tr, QStringLiteral("select id_tp_mov_financ from tab_motivo_financ where id_motivo_financ = :id"), {{"id", idMotivo}});
    if (!lado || *lado < 0)
        return QStringLiteral("Credor/Devedor");
    return (*lado == 1 || *lado == 3 || *lado == 5) ? QStringLiteral("Credor") : QStringLiteral("Devedor");
}

void VerificaCopia(Transaction& tr, int idFinanceiro)
{
    const int motivo = platform::db::scalarOr<int>(
        tr, QStringLiteral("select id_motivo_financ from mov_financeiro where id_financeiro = :id"), {{"id", idFinanceiro}}, 0);
    if (!platform::db::exists(tr, QStringLiteral("select 1 from mov_financeiro where id_financeiro = :id"), {{"id", idFinanceiro}}))
        refuse(QStringLiteral("O documento a copiar não foi encontrado."));
    if (motivo != 0 && RetornaTransferenciaMotivo(motivo) == QLatin1String("S"))
        refuse(QStringLiteral("Operação não permitida para Transferência Financeira"), Icon::Error);
}

std::vector<int> GeraCopias(int idFonte, const OpcoesCopia& opcoes, const std::function<void(int)>& progresso)
{
    if (dmFinanceiro)
        return GeraCopias(*dmFinanceiro, idFonte, opcoes, progresso);
    // No module yet (a run without the screens): one with the same rules.
    TdmFinanceiro dm;
    InstalaRegrasFinanceiro(dm);
    return GeraCopias(dm, idFonte, opcoes, progresso);
}

std::vector<int> GeraCopias(TdmFinanceiro& dm, int idFonte, const OpcoesCopia& opcoes, const std::function<void(int)>& progresso)
{
    Transaction& tr = shared::mainConnection().IBTransaction;
    VerificaCopia(tr, idFonte);
    if (opcoes.copias < 1 || opcoes.copias > 99)
        refuse(QStringLiteral("Informe de 1 a 99 cópias."));
    DataSet& ds = dm.IBQ_Financeiro;
    if (platform::db::editando(ds))
        refuse(QStringLiteral("Salve ou cancele o documento em edição antes de copiá-lo."));
    if (!ds.active()) {
        ds.setSql(QStringLiteral("select * from MOV_FINANCEIRO where ID_FINANCEIRO = :id"));
        ds.setParam(QStringLiteral("id"), idFonte);
        ds.open();
    }

    Rows f = platform::db::firstRow(tr, QStringLiteral("select * from mov_financeiro where id_financeiro = :id"), {{"id", idFonte}});
    const auto inteiroFonte = [&](const char* c) { return f[c].isNull() ? 0 : f[c].asInteger(); };
    const auto maiorQueZero = [&](const char* c) { return inteiroFonte(c) >= 1 ? QVariant(inteiroFonte(c)) : QVariant(); };
    const auto naoZero = [&](const char* c) { return inteiroFonte(c) != 0 ? QVariant(inteiroFonte(c)) : QVariant(); };
    const auto valorFonte = [&](const char* c) { return f[c].isNull() ? platform::Decimal() : f[c].asDecimal(); };
    const auto textoFonte = [&](const char* c) { return f[c].isNull() ? QVariant() : QVariant(f[c].asString()); };
    const auto decimal = [](platform::Decimal v) { return QVariant::fromValue(v); };
    const QVariant pessoa = opcoes.idPessoa != 0 ? QVariant(opcoes.idPessoa) : f["ID_PESSOA"].value();
    // What every copy takes from the source, as it was when the run began.
    const std::vector<std::pair<const char*, QVariant>> fixos = {
        {"ID_EMPRESA", f["ID_EMPRESA"].value()},
        {"ID_MOTIVO_FINANC", opcoes.idMotivo != 0 ? QVariant(opcoes.idMotivo) : f["ID_MOTIVO_FINANC"].value()},
        {"ID_TP_MOV_FINANC", f["ID_TP_MOV_FINANC"].value()},
        {"ID_CONTA", maiorQueZero("ID_CONTA")},
        {"ID_EDI_FORMA_PAGTO", maiorQueZero("ID_EDI_FORMA_PAGTO")},
        {"ID_EDI_TP_PAGTO", maiorQueZero("ID_EDI_TP_PAGTO")},
        {"ID_EDI_INSTRUCOES_COBRANCA_1", naoZero("ID_EDI_INSTRUCOES_COBRANCA_1")},
        {"ID_EDI_INSTRUCOES_COBRANCA_2", naoZero("ID_EDI_INSTRUCOES_COBRANCA_2")},
        {"ID_TP_COBRANCA", naoZero("ID_TP_COBRANCA")},
        {"ID_TP_PAGTO", inteiroFonte("ID_TP_PAGTO")},
        {"ID_CENTRO_CUSTO", naoZero("ID_CENTRO_CUSTO")},
        {"ID_TP_RATEIO", naoZero("ID_TP_RATEIO")},
        {"ID_CTE", naoZero("ID_CTE")},
        {"ID_ATUALIZA_KIT", naoZero("ID_ATUALIZA_KIT")},
        {"DT_LIMITE_PAGTO", f["DT_LIMITE_PAGTO"].value()},
        {"CD_EDI_BANCO", textoFonte("CD_EDI_BANCO")},
        {"CD_EDI_AGENCIA", textoFonte("CD_EDI_AGENCIA")},
        {"CD_EDI_CONTA", textoFonte("CD_EDI_CONTA")},
        {"DV_EDI_CONTA", textoFonte("DV_EDI_CONTA")},
        {"NO_EDI_DIAS_INSTRUCAO_1", f["NO_EDI_DIAS_INSTRUCAO_1"].value()},
        {"NO_EDI_DIAS_INSTRUCAO_2", f["NO_EDI_DIAS_INSTRUCAO_2"].value()},
        {"CD_EDI_ESPECIE_TITULO", textoFonte("CD_EDI_ESPECIE_TITULO")},
        {"CD_EDI_IDENTIFICACAO", textoFonte("CD_EDI_IDENTIFICACAO")},
        {"DS_EDI_INSTRUCOES_COBRANCA", textoFonte("DS_EDI_INSTRUCOES_COBRANCA")},
        {"NO_REFERENCIA", textoFonte("NO_REFERENCIA")},
        {"NO_REFERENCIA_ORIGINAL", textoFonte("NO_REFERENCIA_ORIGINAL")},
        {"DS_HISTORICO", textoFonte("DS_HISTORICO")},
        {"DS_OBSERVACAO", textoFonte("DS_OBSERVACAO")},
        {"VL_DOCUMENTO", decimal(valorFonte("VL_DOCUMENTO"))},
        {"VL_OUTROS", decimal(valorFonte("VL_OUTROS"))},
        {"VL_BASE_CALCULO", decimal(valorFonte("VL_BASE_CALCULO"))},
        {"PO_BASE_CALCULO", decimal(valorFonte("PO_BASE_CALCULO"))},
        {"VL_COMISS_REPRE", decimal(valorFonte("VL_COMISS_REPRE"))},
        {"VL_COMISS_SUPER", decimal(valorFonte("VL_COMISS_SUPER"))},
        {"VL_IRRF", decimal(valorFonte("VL_IRRF"))},
        {"VL_PIS_RETIDO", decimal(valorFonte("VL_PIS_RETIDO"))},
        {"VL_COFINS_RETIDO", decimal(valorFonte("VL_COFINS_RETIDO"))},
        {"VL_CS_RETIDO", decimal(valorFonte("VL_CS_RETIDO"))},
        {"VL_ISS_RETIDO", decimal(valorFonte("VL_ISS_RETIDO"))},
        {"VL_BAIXA", decimal(valorFonte("VL_DOCUMENTO") - valorFonte("VL_IRRF") - valorFonte("VL_PIS_RETIDO") -
                             valorFonte("VL_COFINS_RETIDO") - valorFonte("VL_CS_RETIDO"))},
        {"ID_DOC_ORIGEM", idFonte},
        {"ID_LOG_INC", shared::logUser()},
    };
    QString numero = f["NO_DOCUMENTO"].asString().trimmed();
    QDate emissao = f["DT_EMISSAO"].isNull() ? QDate() : f["DT_EMISSAO"].asDate();
    QDate vencimento = f["DT_VENCTO"].isNull() ? QDate() : f["DT_VENCTO"].asDate();

    // Every copy is saved by the document's own rules (its checks, its
    // log rows, its cost-centre shares) and all of them stand or fall together.
    platform::db::UnitOfWork unidade(tr, {&ds});
    // An installment of a finished operation whose commission is to be
    // reversed has its reversal counted again.
    exec(tr,
         QStringLiteral("update mov_nf_comercio n set n.st_calc_estorno = 'S' where n.id_nf_comercio ="
                        " (select f.id_nf_comercio from mov_financeiro f where f.id_financeiro = :id and f.id_tp_mov_financ = 2)"
                        " and n.id_st_nf = 3 and n.st_estornar_comissao = 'S' and coalesce(n.st_calc_estorno, 'N') <> 'S'"),
         {{"id", idFonte}});
    auto& tela = telaMovimentoFinanceiro();
    // The copies switch the person search off for their own inserts; a copy
    // refused half way leaves the screen's switch as it was.
    struct RestauraPesquisa {
        decltype(tela)& t;
        bool valor;
        ~RestauraPesquisa() { t.it_bAbrirTelaPesquisaPessoa = valor; }
    } restaura{tela, tela.it_bAbrirTelaPesquisaPessoa};
    CalculaVencimentoMesmoDia mesmoDia;
    std::vector<int> ids;
    for (int i = 1; i <= opcoes.copias; ++i) {
        if (progresso)
            progresso(i);
        if (opcoes.incrementaNumero && !numero.isEmpty())
            numero = IncrementaNumero(numero);
        QDate novoVencimento = vencimento;
        if (opcoes.incrementaVencimento && vencimento.isValid()) {
            if (opcoes.mesmoDia) {
                if (mesmoDia.diaMes == 0)
                    mesmoDia.diaMes = vencimento.day();
                mesmoDia.data = vencimento;
                novoVencimento = mesmoDia.calcula(QStringLiteral("S"), opcoes.diasVencimento);
            } else {
                novoVencimento = vencimento.addDays(opcoes.diasVencimento);
            }
        }
        if (novoVencimento.isValid())
            novoVencimento = AjustaVencimentoDiaUtil(tr, QString(), QStringLiteral("N"), novoVencimento);
        if (opcoes.incrementaEmissao && emissao.isValid())
            emissao = emissao.addDays(opcoes.diasEmissao);

        // The copy is no new entry typed by hand: no person search opens.
        tela.it_bAbrirTelaPesquisaPessoa = false;
        ds.insert();
        platform::db::poe(ds, "ID_PESSOA", pessoa);
        for (const auto& [campo, valor] : fixos)
            platform::db::poe(ds, campo, valor);
        platform::db::poe(ds, "DH_LOG_INC", shared::agoraEmpresa());
        platform::db::poe(ds, "NO_DOCUMENTO", numero.isEmpty() ? QVariant() : QVariant(numero));
        platform::db::poe(ds, "DT_EMISSAO", emissao.isValid() ? QVariant(emissao) : QVariant());
        platform::db::poe(ds, "DT_VENCTO", novoVencimento.isValid() ? QVariant(novoVencimento) : QVariant());
        ds.post();
        ds.applyUpdates();
        const int id = platform::db::inteiro(ds, "ID_FINANCEIRO");
        GeraCentrosCustoFinanceiro(tr, id);
        ids.push_back(id);
        vencimento = novoVencimento;
    }
    unidade.commit();
    return ids;
}

}  // namespace finance
