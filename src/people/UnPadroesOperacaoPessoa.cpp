#include "people/UnPadroesOperacaoPessoa.h"

#include "platform/core/Decimal.h"
#include "platform/db/Sql.h"

using platform::Decimal;
using platform::db::DataSet;
using platform::db::DataSetState;

namespace people {

namespace {

void emEdicao(DataSet& pessoa)
{
    if (pessoa.state() != DataSetState::Edit && pessoa.state() != DataSetState::Insert)
        pessoa.edit();
}

bool textoVazio(const DataSet& pessoa, const QString& campo)
{
    return pessoa.fieldByName(campo).asString().trimmed().isEmpty();
}

bool numeroVazio(const DataSet& pessoa, const QString& campo)
{
    return pessoa.fieldByName(campo).isNull() || pessoa.fieldByName(campo).asDecimal() == Decimal();
}

}  // namespace

void SugereDadosMotivoFinanceiro(DataSet& pessoa, int idMotivoFinanc, platform::db::Database& conexao)
{
    if (idMotivoFinanc <= 0)
        return;
    const platform::db::Rows q = platform::db::firstRow(
        *conexao.defaultTransaction(),
        QStringLiteral(" SELECT id_centro_custo,  ds_historico, vl_bruto_documento,  dia_vencimento, vl_irrf "
                       " FROM tab_motivo_financ  WHERE id_motivo_financ = :id"),
        {{QStringLiteral("id"), idMotivoFinanc}});
    if (q.eof())
        return;
    const QString historico = q["ds_historico"].asString();
    const int centroCusto = q["id_centro_custo"].asInteger();
    const int diaVencimento = q["dia_vencimento"].asInteger();
    const Decimal valorBruto = q["vl_bruto_documento"].asDecimal();
    const Decimal irrf = q["vl_irrf"].asDecimal();

    // Only what the user has not filled takes the motive's value.
    auto poe = [&pessoa](const char* campo, const QVariant& valor) {
        emEdicao(pessoa);
        pessoa.setFieldValue(QString::fromLatin1(campo), valor);
    };
    if (!historico.trimmed().isEmpty() && textoVazio(pessoa, QStringLiteral("DS_HISTORICO")))
        poe("DS_HISTORICO", historico);
    if (centroCusto > 0 && pessoa.fieldByName(QStringLiteral("ID_CENTRO_CUSTO")).asInteger() <= 0)
        poe("ID_CENTRO_CUSTO", centroCusto);
    if (diaVencimento > 0 && pessoa.fieldByName(QStringLiteral("DIA_VENCIMENTO")).asInteger() == 0)
        poe("DIA_VENCIMENTO", diaVencimento);
    if (valorBruto != Decimal() && numeroVazio(pessoa, QStringLiteral("VL_DOCUMENTO")))
        poe("VL_DOCUMENTO", QVariant::fromValue(valorBruto));
    if (irrf != Decimal() && numeroVazio(pessoa, QStringLiteral("VL_IRRF")))
        poe("VL_IRRF", QVariant::fromValue(irrf));
}

void SugereDadosServico(DataSet& pessoa, int idServico, platform::db::Database& conexao)
{
    if (idServico <= 0)
        return;
    const platform::db::Rows q = platform::db::firstRow(
        *conexao.defaultTransaction(),
        QStringLiteral(" select ts.ID_SERVICO, ts.DS_SERVICO_NF, ts.VL_SERVICO, ts.TX_COMPLEMENTAR "
                       "from tab_servico ts where ts.ID_SERVICO = :id"),
        {{QStringLiteral("id"), idServico}});
    if (q.eof())
        return;
    const QString descricao = q["DS_SERVICO_NF"].asString();
    const Decimal valor = q["VL_SERVICO"].asDecimal();
    const QString complementar = q["TX_COMPLEMENTAR"].asString();

    emEdicao(pessoa);
    if (textoVazio(pessoa, QStringLiteral("DS_SERVICO_NF")))
        pessoa.setFieldValue(QStringLiteral("DS_SERVICO_NF"), descricao);
    if (valor > Decimal() && pessoa.fieldByName(QStringLiteral("VL_UNITARIO")).asDecimal() == Decimal())
        pessoa.setFieldValue(QStringLiteral("VL_UNITARIO"), QVariant::fromValue(valor));
    if (textoVazio(pessoa, QStringLiteral("TX_COMPLEMENTAR")))
        pessoa.setFieldValue(QStringLiteral("TX_COMPLEMENTAR"), complementar);
}

QString FiltroFormaPagtoEDI(int idEdiTpPagto)
{
    switch (idEdiTpPagto) {
    case 20:
        return QStringLiteral("where id_EDI_Forma_Pagto in ( 1,2,3,5,6,7,10,13,30,31,41,43 )");
    case 22:
        return QStringLiteral("where id_EDI_Forma_Pagto in ( 16,17,18)");
    default:
        return {};
    }
}

void TipoPagtoEDIMudou(EstadoPagamentoEDI& estado, int idEdiTpPagto)
{
    estado.receitaReferencia = idEdiTpPagto == 22;
    if (idEdiTpPagto != 21) {
        estado.finalidadeDoc = false;
        estado.finalidadeTed = false;
    }
}

void FormaPagtoEDIMudou(EstadoPagamentoEDI& estado, int idEdiTpPagto, int idEdiFormaPagto)
{
    if (idEdiTpPagto != 20) {
        estado.finalidadeDoc = false;
        estado.finalidadeTed = false;
        return;
    }
    estado.finalidadeDoc = idEdiFormaPagto == 3;
    estado.finalidadeTed = idEdiFormaPagto == 41 || idEdiFormaPagto == 43;
}

void LimpaFormaPagtoEDI(DataSet& pessoa)
{
    emEdicao(pessoa);
    pessoa.setFieldValue(QStringLiteral("ID_EDI_FORMA_PAGTO"), QVariant());
}

}  // namespace people
