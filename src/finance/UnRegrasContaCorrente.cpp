#include "finance/UnRegrasContaCorrente.h"
#include "shared/UnDatas.h"
#include "platform/db/Campos.h"
#include "finance/UnBaixaFinanceiro.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnComandos.h"
#include "shared/UnValoresFinanceiro.h"
#include "shared/UnValoresPessoa.h"

#include <QDate>

#include <algorithm>
#include <vector>

using platform::ui::refuse;

using platform::Decimal;
using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Rows;
using platform::db::exec;
using platform::db::firstRow;
using platform::ui::Icon;

namespace finance {

QString TelaContasCorrentes::convenioLider(const DataSet& ds) { return ds.fieldByName(QStringLiteral("CD_CONVENIO_LIDER")).asString(); }
QString TelaContasCorrentes::tipoCobranca(const DataSet& ds) { return ds.fieldByName(QStringLiteral("TP_COBRANCA")).asString(); }

namespace {

TelaContasCorrentes* g_telaContasCorrentes = nullptr;
ServicosMovContaFinanceiro g_servicos;

// Without the current-accounts register open the row's own values stand for its edits.
TelaContasCorrentes& telaContasCorrentes()
{
    static TelaContasCorrentes semTela;
    return g_telaContasCorrentes ? *g_telaContasCorrentes : semTela;
}

// The documents' dataset shows again what a movement changed in a document
// (its link, its settlement date) and stands on it. A closed dataset shows
// nothing; one being edited, or holding changes not yet saved, is left to
// its user.
void reposicionaDocumento(TdmFinanceiro& dm, int idFinanceiro)
{
    DataSet& documentos = dm.IBQ_Financeiro;
    if (!documentos.active() || documentos.state() != DataSetState::Browse || documentos.updatesPending())
        return;
    documentos.refresh();
    documentos.locate(QStringLiteral("ID_FINANCEIRO"), idFinanceiro);
}

void reposiciona(TdmFinanceiro& dm, int idFinanceiro)
{
    if (g_servicos.ReposicionaFinanceiro)
        g_servicos.ReposicionaFinanceiro(idFinanceiro);
    else
        reposicionaDocumento(dm, idFinanceiro);
}

platform::db::Transaction& formulariosContas() { return shared::mainConnection().IBTransaction; }

// --- movement ------------------------------------------------------------------

void antesGravarMovimento(DataSet& ds)
{
    // A new movement takes its key here, so the document it settles (linked
    // by AfterPost before the row reaches the table) points to it and not
    // to 0.
    if (ds.fieldByName(QStringLiteral("ID_MOV_CONTA")).isNull() || inteiro(ds, "ID_MOV_CONTA") == 0) {
        poe(ds, "ID_MOV_CONTA", int(platform::db::nextKey(formulariosContas(), QStringLiteral("GEN_MOV_CONTA_ID"))));
        return;  // no document can point to a movement not saved yet
    }
    const int id = inteiro(ds, "ID_MOV_CONTA");
    auto& tr = formulariosContas();
    Rows somas = firstRow(tr, QStringLiteral(" select SUM(vl_baixa) as VL_BAIXA, count(*) as QTDE from mov_financeiro where id_mov_conta = :id"),
                          {{"id", id}});
    const bool vinculado = somas["QTDE"].asInteger() > 0;
    const Decimal baixado = somas["VL_BAIXA"].asDecimal();
    if (!vinculado)
        return;
    if (baixado != ds.fieldByName(QStringLiteral("VL_MOVIMENTO")).asDecimal())
        refuse(QStringLiteral("Existe um Movimento Financeiro gerado.\rAlteraçao não permitida\rAltere o Valor da Baixa no Movimento Financeiro"),
               Icon::Warning);
    Rows primeiro = firstRow(tr,
                             QStringLiteral(" select first 1 DT_BAIXA, ID_TP_MOV_FINANC from mov_financeiro where id_mov_conta = :id "
                                            "order by id_financeiro"),
                             {{"id", id}});
    const bool mesmaData =
        !primeiro["DT_BAIXA"].isNull() && primeiro["DT_BAIXA"].asDate() == ds.fieldByName(QStringLiteral("DT_MOVIMENTO")).asDate();
    const int tipoDocumento = primeiro["ID_TP_MOV_FINANC"].asInteger();
    if (!mesmaData)
        refuse(QStringLiteral("Existe um Movimento Financeiro gerado.\rAlteraçao não permitida\rAltere a Data da Baixa no Movimento Financeiro"),
               Icon::Warning);
    const int tipo = inteiro(ds, "ID_TP_MOV_CONTA");
    if ((tipo == 1 || tipo == 2) && tipo != tipoDocumento) {
        if (tipo == 1)
            refuse(QStringLiteral("Existe um Recebimento em Movimento Fianceiro gerado.\rO Motivo do Movimento de Conta Corrente deve ser Crédito."),
                   Icon::Error);
        refuse(QStringLiteral("Existe um Pagamento em Movimento Fianceiro gerado.\rO Motivo do Movimento de Conta Corrente deve ser Débito."),
               Icon::Error);
    }
}

void depoisGravarMovimento(TdmFinanceiro& dm, DataSet& ds)
{
    const int idFinanceiro = inteiro(ds, "ID_MOV_FINANC");
    if (idFinanceiro <= 0)
        return;
    const int id = inteiro(ds, "ID_MOV_CONTA");
    auto& tr = formulariosContas();
    // A document keeps one movement: when another movement already holds it
    // (another workstation made it first), this one is refused and the save
    // writes nothing.
    const int ligados = exec(tr,
                             QStringLiteral("update mov_financeiro mf\nset mf.id_mov_conta = :id_mov_conta\nwhere mf.id_financeiro = "
                                            ":id_financeiro and (coalesce(mf.id_mov_conta, 0) in (0, :id_atual) or not exists "
                                            "(select 1 from mov_conta mc where mc.id_mov_conta = mf.id_mov_conta))"),
                             {{"id_mov_conta", id}, {"id_financeiro", idFinanceiro}, {"id_atual", id}});
    if (ligados == 0
        && platform::db::exists(tr, QStringLiteral("select 1 from mov_financeiro where id_financeiro = :id"), {{"id", idFinanceiro}}))
        refuse(QStringLiteral("Este documento financeiro já está vinculado a outro movimento de conta corrente."), Icon::Warning);
    reposiciona(dm, idFinanceiro);
    Rows documento = firstRow(tr, QStringLiteral("select DT_BAIXA from mov_financeiro where id_financeiro = :id_financeiro"),
                              {{"id_financeiro", idFinanceiro}});
    if (documento.eof())
        return;
    const QDate movimento = ds.fieldByName(QStringLiteral("DT_MOVIMENTO")).asDate();
    const bool difere = documento["DT_BAIXA"].isNull() || documento["DT_BAIXA"].asDate() != movimento;
    if (!difere)
        return;
    if (documento["DT_BAIXA"].isNull()) {
        // An open document is settled by its movement as any settlement is.
        finance::BaixaDocumento b;
        b.idFinanceiro = idFinanceiro;
        b.data = movimento;
        finance::GravaBaixaDocumento(tr, b);
    } else {
        exec(tr, QStringLiteral("update mov_financeiro\nset dt_baixa = :dt_baixa\nwhere id_financeiro = :id_financeiro"),
             {{"dt_baixa", movimento}, {"id_financeiro", idFinanceiro}});
        finance::EfeitosBaixaDocumento(tr, idFinanceiro);
    }
    platform::ui::showWarning(QStringLiteral("A data da baixa foi atualizada automaticamente no movimento financeiro."));
    reposiciona(dm, idFinanceiro);
}

void antesExcluirMovimento(TdmFinanceiro& dm, DataSet& ds)
{
    const int id = inteiro(ds, "ID_MOV_CONTA");
    if (id > 0 && ContaVinculosMovConta(QStringLiteral("mov_financeiro"), id)) {
        if (!platform::ui::askYesNo(QStringLiteral(
                "ATENÇÃO: Este lançamento está vinculado a um movimento financeiro. Fazer a exclusão mesmo assim?")))
            throw platform::SilentAbort{};
        DesvinculaMovConta(QStringLiteral("mov_financeiro"), id, formulariosContas());
    }
    const int idFinanceiro = inteiro(ds, "ID_MOV_FINANC");
    if (idFinanceiro > 0) {
        exec(formulariosContas(), QStringLiteral("update mov_financeiro\nset id_mov_conta = Null\nwhere id_financeiro = :id_financeiro"),
             {{"id_financeiro", idFinanceiro}});
        reposiciona(dm, idFinanceiro);
    }
}

// --- account -------------------------------------------------------------------

bool umaDe(int v, std::initializer_list<int> lista) { return std::find(lista.begin(), lista.end(), v) != lista.end(); }

void antesGravarConta(DataSet& ds)
{
    if (ds.state() == DataSetState::Edit || ds.state() == DataSetState::Insert) {
        const QString banco = txt(ds, "CD_BANCO").trimmed();
        std::vector<const char*> campos = {"CD_AGENCIA", "DV_AGENCIA", "CD_BANCO", "DV_BANCO", "CD_CONTA", "DV_CONTA"};
        if (banco == QLatin1String("237"))
            campos = {"CD_AGENCIA", "DV_AGENCIA", "CD_CONTA", "DV_CONTA"};
        else if (banco == QLatin1String("399"))
            campos = {"CD_AGENCIA", "CD_CONTA", "DV_CONTA"};
        for (const char* c : campos)
            if (!ds.fieldByName(QString::fromLatin1(c)).isNull())
                poe(ds, c, txt(ds, c).trimmed());
        const int modelo = inteiro(ds, "ID_MODELO_COB_BANCO");
        if (modelo == 1 || modelo == 2) {
            poe(ds, "CD_CONVENIO_LIDER", telaContasCorrentes().convenioLider(ds).trimmed().left(modelo == 1 ? 7 : 6));
            poe(ds, "TP_COBRANCA", telaContasCorrentes().tipoCobranca(ds).trimmed().left(5));
        }
    }
    const int modelo = inteiro(ds, "ID_MODELO_COB_BANCO");
    const int instrucao1 = inteiro(ds, "ID_EDI_INSTRUCOES_COBRANCA_1");
    const int instrucao2 = inteiro(ds, "ID_EDI_INSTRUCOES_COBRANCA_2");
    if (modelo == 13) {
        if (instrucao1 == 0)
            refuse(QStringLiteral("Não foi informada a Instrução Codificada na aba 2.Cobrança Bancária. Por favor selecione uma das opções disponíveis."),
                   Icon::Warning);
        const int dias = inteiro(ds, "NO_EDI_DIAS_INSTRUCAO_1");
        if (instrucao1 == 130 && (dias < 5 || dias > 90))
            refuse(QStringLiteral("A quantidade de dias para a Instrução Codificada na aba 2.Cobrança Bancária deve estar entre 5 e 90 dias."),
                   Icon::Warning);
        if (instrucao1 == 129 && (dias < 2 || dias > 90))
            refuse(QStringLiteral("A quantidade de dias para a Instrução Codificada na aba 2.Cobrança Bancária deve estar entre 2 e 90 dias."),
                   Icon::Warning);
    }
    if (modelo == 21) {
        const std::initializer_list<int> protesto = {155, 156, 157, 166};
        if (umaDe(instrucao1, protesto) && instrucao2 != 0)
            refuse(QStringLiteral("Para este modelo de cobrança (UniPrime), caso a 1ª instrução de cobrança seja Protestar, Negativar, "
                                  "Protesto Falimentar ou Decurso de Prazo, não pode haver a 2ª instrução de cobrança. Desabilite esta 2ª Instrução."),
                   Icon::Warning);
        if (umaDe(instrucao2, protesto))
            refuse(QStringLiteral("Para este modelo de cobrança (UniPrime), a 2ª instrução de cobrança não pode ser Protestar, Negativar, "
                                  "Protesto Falimentar ou Decurso de Prazo. Coloque esta opção na 1ª Instrução."),
                   Icon::Warning);
    }
    if (!ds.fieldByName(QStringLiteral("ID_GRUPO_CONTA")).isNull() && inteiro(ds, "ID_GRUPO_CONTA") == -1
        && RetornaCategoriaEmpresaPessoa(inteiro(ds, "ID_TITULAR")) != QLatin1String("S"))
        refuse(QStringLiteral("Para este Grupo de Contas o Titular da Conta deve ser uma das Nossas Empresas"), Icon::Error);
}

}  // namespace

void setTelaContasCorrentes(TelaContasCorrentes* t) { g_telaContasCorrentes = t; }
void setServicosMovContaFinanceiro(ServicosMovContaFinanceiro servicos) { g_servicos = std::move(servicos); }

void InstalaRegrasContaCorrente(TdmFinanceiro& dm)
{
    dm.IBQ_MOV_CONTA.AfterInsert = [](DataSet& ds) {
        const QDate hoje = shared::hoje();
        poe(ds, "DT_MOVIMENTO", hoje);
        poe(ds, "DT_EXTRATO", hoje);
    };
    dm.IBQ_MOV_CONTA.BeforePost = antesGravarMovimento;
    dm.IBQ_MOV_CONTA.AfterPost = [&dm](DataSet& ds) { depoisGravarMovimento(dm, ds); };
    dm.IBQ_MOV_CONTA.BeforeDelete = [&dm](DataSet& ds) { antesExcluirMovimento(dm, ds); };
    dm.IBQ_CAD_CONTA.OnNewRecord = [](DataSet& ds) { poe(ds, "VL_ADICIONAL_MULTA", QVariant::fromValue(Decimal(0))); };
    dm.IBQ_CAD_CONTA.BeforePost = antesGravarConta;
}

void SalvaMovConta(TdmFinanceiro& dm)
{
    auto& ds = dm.IBQ_MOV_CONTA;
    auto& tr = formulariosContas();
    platform::db::UnitOfWork unidade(tr, {&ds});
    if (ds.state() == DataSetState::Edit || ds.state() == DataSetState::Insert)
        ds.post();
    else if (ds.updatesPending() && ds.recordCount() > 0)
        // A row kept in the cache by a failed save: its link to the
        // document was taken back with that save, so it is written again.
        depoisGravarMovimento(dm, ds);
    ds.applyUpdates();
    unidade.commit();
}

void ExcluiMovConta(TdmFinanceiro& dm)
{
    auto& ds = dm.IBQ_MOV_CONTA;
    auto& tr = formulariosContas();
    platform::db::UnitOfWork unidade(tr, {&ds});
    ds.remove();  // the question, the unlinking; refused: nothing was changed
    try {
        ds.applyUpdates();
    } catch (...) {
        unidade.rollback();
        // The row comes back as the database still holds it.
        ds.refresh();
        throw;
    }
    unidade.commit();
}

}  // namespace finance
