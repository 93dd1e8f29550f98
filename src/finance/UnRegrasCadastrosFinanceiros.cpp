#include "finance/UnRegrasCadastrosFinanceiros.h"

#include "finance/UnCheques.h"
#include "finance/UnPrevisaoVendaRecebto.h"
#include "platform/db/Campos.h"

#include "finance/UnCotacaoMoeda.h"
#include "finance/UnDiasUteis.h"
#include "platform/db/Sql.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/UnCampoFixo.h"
#include "shared/UnDatas.h"
#include "shared/UnValoresFinanceiro.h"

using platform::ui::refuse;

using platform::Decimal;
using platform::db::DataSet;
using platform::db::DataSetState;
using platform::ui::Icon;

namespace finance {

int Dias_Uteis(const QDate& DataI, const QDate& DataF)
{
    int dias = 0;
    for (QDate d = DataI; d.isValid() && DataF.isValid() && d <= DataF; d = d.addDays(1))
        if (d.dayOfWeek() != Qt::Saturday && d.dayOfWeek() != Qt::Sunday)
            ++dias;
    return dias;
}

int AnoFaturaPrevisto(int ano) { return ano >= 0 && ano < 100 ? ano + 2000 : ano; }

int TelasCadastrosFinanceiros::Dias_Uteis(const QDate& inicio, const QDate& fim) { return finance::Dias_Uteis(inicio, fim); }

namespace {

TelasCadastrosFinanceiros* g_telas = nullptr;

TelasCadastrosFinanceiros& telas()
{
    static TelasCadastrosFinanceiros semTela;
    return g_telas ? *g_telas : semTela;
}

using platform::db::dec;

// The default own company of the parameters, read afresh.
void empresaPadrao(TdmFinanceiro& dm, DataSet& ds)
{
    dm.IBQ_Parametros.close();
    dm.IBQ_Parametros.open();
    const int empresa = dm.IBQ_Parametros.eof() ? 0 : dm.IBQ_Parametros.fieldByName(QStringLiteral("ID_EMPRESA")).asInteger();
    if (empresa != 0)
        poe(ds, "ID_EMPRESA", empresa);
}

void antesGravarMotivo(DataSet& ds)
{
    const int tipo = inteiro(ds, "ID_TP_MOV_FINANC");
    const int sugerido = inteiro(ds, "ID_MOTIVO_MOVIMENTO_DUP");
    if (txt(ds, "CT_TRANSFERENCIA") == QLatin1String("S")) {
        if (tipo != 1 && tipo != 2)
            refuse(QStringLiteral("A opção de Transferência Financeira permite apenas os tipos de movimento Pagamento e Recebimento"), Icon::Error);
        if (tipo == 1) {
            if (sugerido == 0)
                refuse(QStringLiteral("A opção de Pagamento por Transferência Financeira exige que seja informada a sugestão para o Motivo do Movimento"),
                       Icon::Error);
            if (RetornaTipoMovFinancMotivo(sugerido) != 2)
                refuse(QStringLiteral("A opção de Pagamento por Transferência Financeira exige que a sugestão para o Motivo do Movimento seja do tipo Recebimento"),
                       Icon::Error);
            if (RetornaTransferenciaMotivo(sugerido) != QLatin1String("S"))
                refuse(QStringLiteral("A opção de Pagamento por Transferência Financeira exige que a sugestão para o Motivo do Movimento também seja do tipo Transferência Financeira"),
                       Icon::Error);
        } else if (sugerido != 0) {
            refuse(QStringLiteral("A opção de Recebimento por Transferência Financeira não permite que seja informada a sugestão para o Motivo do Movimento"),
                   Icon::Error);
        }
    }
    if (txt(ds, "CT_TRANSFERENCIA_MESMO_TITULAR") == QLatin1String("S") && tipo == 1
        && RetornaTransferenciaMesmoTitularMotivo(sugerido) != QLatin1String("S"))
        refuse(QStringLiteral("A opção de Pagamento por Transferência de mesma titularidade exige que a sugestão para Motivo do Movimento também seja do tipo Transferência de mesma titularidade."),
               Icon::Error);
}

void antesGravarCotacao(DataSet& ds)
{
    if (ds.state() == DataSetState::Edit) {
        platform::ui::messageBox(QStringLiteral("Não é permitido editar o registro. Inclua um novo caso necessário!"), Icon::Error);
        ds.cancel();
        throw platform::SilentAbort{};
    }
    if (ds.fieldByName(QStringLiteral("DT_COTACAO_MOEDA")).asDate() > shared::hoje())
        refuse(QStringLiteral("Não permite contação com data futura"), Icon::Error);
    // At the column's ten places: a small quote is not zero.
    if (!(rateOf(ds.fieldByName(QStringLiteral("VL_COTACAO_MOEDA"))) > Rate()))
        refuse(QStringLiteral("Informe um valor válido para a cotação"), Icon::Error);
}

void antesGravarFaturaPrevisto(DataSet& ds)
{
    const int mes = inteiro(ds, "NO_MES");
    if (nulo(ds, "NO_MES") || mes < 1 || mes > 12)
        refuse(QStringLiteral("Informe um mês válido."), Icon::Warning);
    const int ano = AnoFaturaPrevisto(inteiro(ds, "NO_ANO"));
    if (ano != inteiro(ds, "NO_ANO"))
        poe(ds, "NO_ANO", ano);
    const QString mm = CompletaZerosEsquerda(QString::number(mes), 2);
    const QString aaaa = QString::number(ano);
    const int ultimo = DiasDoMes(mm + QLatin1Char('/') + aaaa);
    const QDate inicio = QDate::fromString(QStringLiteral("01/") + mm + QLatin1Char('/') + aaaa, QStringLiteral("dd/MM/yyyy"));
    const QDate fim = QDate::fromString(CompletaZerosEsquerda(QString::number(ultimo), 2) + QLatin1Char('/') + mm + QLatin1Char('/') + aaaa,
                                        QStringLiteral("dd/MM/yyyy"));
    poe(ds, "DT_INICIAL", inicio);
    poe(ds, "DT_FINAL", fim);
    poe(ds, "QT_DIAS_UTEIS", telas().Dias_Uteis(inicio, fim));
}

}  // namespace

void setTelasCadastrosFinanceiros(TelasCadastrosFinanceiros* t) { g_telas = t; }

void InstalaRegrasCadastrosFinanceiros(TdmFinanceiro& dm)
{
    TdmFinanceiro* modulo = &dm;
    dm.IBQ_CadastroCheque.AfterInsert = [modulo](DataSet& ds) {
        const QDate hoje = shared::hoje();
        poe(ds, "DT_EMISSAO", hoje);
        poe(ds, "DT_VENCIMENTO", hoje);
        if (nulo(ds, "VL_CHEQUE"))
            poe(ds, "VL_CHEQUE", dec(Decimal(0)));
        empresaPadrao(*modulo, ds);
    };
    dm.IBQ_CadastroCheque.BeforePost = [](DataSet& ds) {
        // A CPF/CNPJ refused where it was typed refuses this save once.
        if (ConsomeRecusaGravacaoCheque())
            throw platform::SilentAbort{};
        if (nulo(ds, "DT_ENTREGA") && nulo(ds, "DT_RECEBIMENTO"))
            refuse(QStringLiteral("É necessário selecionar a Data de Recebimento ou a Data de Entrega"), Icon::Information,
                   QStringLiteral("Aviso do sistema"));
    };

    dm.IBQ_MotivoFinanceiro.OnNewRecord = [](DataSet& ds) {
        poe(ds, "ST_USO_VENDEDOR", QStringLiteral("N"));
        poe(ds, "ST_CATEGORIA_LIBERADO", QStringLiteral("N"));
    };
    dm.IBQ_MotivoFinanceiro.AfterInsert = [](DataSet& ds) {
        telas().mostraPrimeiraAbaMotivo();
        poe(ds, "ID_TP_MOV_FINANC", 1);
        for (const char* c : {"ST_DOC_DUPLICADO", "ST_EXPORTA_CONTAB", "ST_EXIGIR_OPERACAO_VINCULADA",
                              "ST_MOSTRAR_FECHAMENTO_FINANC", "CT_TRANSFERENCIA", "CT_TRANSFERENCIA_MESMO_TITULAR"})
            poe(ds, c, QStringLiteral("N"));
        poe(ds, "PO_DESPESAS_CAMBIAIS", dec(Decimal(0)));
    };
    dm.IBQ_MotivoFinanceiro.BeforePost = antesGravarMotivo;
    dm.IBQ_GruposMotivo.AfterInsert = [](DataSet& ds) { poe(ds, "CD_GRUPO_CONTABIL", QStringLiteral("R")); };
    dm.IBQ_CAD_MOTIVO_CONTABIL.BeforePost = [modulo](DataSet& ds) {
        poe(ds, "ID_MOTIVO_FINANC", modulo->IBQ_MotivoFinanceiro.fieldValue(QStringLiteral("ID_MOTIVO_FINANC")));
    };
    dm.IBQ_CadastroCotacaoMoedaEstrangeira.BeforePost = antesGravarCotacao;

    dm.IBQ_FaturaPrevisto.AfterInsert = [modulo](DataSet& ds) {
        empresaPadrao(*modulo, ds);
        const QDate hoje = shared::hoje();
        poe(ds, "NO_MES", hoje.month());
        poe(ds, "NO_ANO", hoje.year());
        poe(ds, "VL_FATURA", dec(Decimal(0)));
    };
    dm.IBQ_FaturaPrevisto.BeforePost = antesGravarFaturaPrevisto;
    dm.IBQ_PrazoFaturamento.AfterInsert = [modulo](DataSet& ds) { empresaPadrao(*modulo, ds); };

    dm.IBQ_ConsultarPrevisaoVenda.AfterInsert = [](DataSet& ds) {
        poe(ds, "PO_FAT_MEDIO", dec(Decimal(100)));
        poe(ds, "PO_VENDA_CREDITO", dec(Decimal(0)));
        poe(ds, "PO_VENDA_DEBITO", dec(Decimal(0)));
        for (const char* c : {"QT_PRAZO_CREDITO", "QT_PRAZO_DEBITO", "QT_PRAZO_DINHEIRO"})
            poe(ds, c, 0);
        poe(ds, "NO_DIA_SEMANA", 1);
    };
    dm.IBQ_ConsultarPrevisaoVenda.BeforePost = [](DataSet& ds) {
        if (const QString erro = ValidaPercentuaisVenda(valor(ds, "PO_VENDA_CREDITO"), valor(ds, "PO_VENDA_DEBITO")); !erro.isEmpty())
            refuse(erro, Icon::Warning);
        // The amounts, receipt dates and weekday (1 Sunday .. 7 Saturday)
        // follow the sale date, average and shares saved.
        CalculaPrevisaoRegistro(ds);
    };
    dm.IBQ_ConsultarPrevisaoVenda.OnCalcFields = [](DataSet& ds) {
        poe(ds, "calcPO_VENDA_DINHEIRO", dec(Decimal(100) - valor(ds, "PO_VENDA_DEBITO") - valor(ds, "PO_VENDA_CREDITO")));
        const auto& venda = ds.fieldByName(QStringLiteral("DT_VENDA"));
        poe(ds, "calcDiaSemana", venda.isNull() ? QString() : NomeDiaSemana(venda.asDate()));
    };
    dm.IBQ_Situacao_Cobranca.AfterInsert = [](DataSet& ds) { poe(ds, "ST_LIBERADO_FINANCEIRO", QStringLiteral("N")); };
    dm.IBQ_tp_Rateio.BeforePost = [](DataSet& ds) {
        if (txt(ds, "DS_TP_RATEIO").isEmpty())
            refuse(QStringLiteral("Informe o Nome do Tipo de Rateio"), Icon::Error);
    };
}

QString CondicaoOpcoesTabela(int idTabela) { return QStringLiteral("where id_tabela = ") + QString::number(idTabela); }

}  // namespace finance
