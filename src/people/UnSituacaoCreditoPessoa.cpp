#include "people/UnSituacaoCreditoPessoa.h"

#include "platform/core/Format.h"
#include "platform/db/Sql.h"
#include "shared/UnAuxiliares.h"
#include "shared/UnValoresFinanceiro.h"
#include "shared/UnValoresNatureza.h"

using platform::Decimal;

namespace people {

namespace {

const QString kFormatoValor = QStringLiteral("###,###,##0.00");

std::function<bool(int, int)>& verificacaoRestricao()
{
    static std::function<bool(int, int)> v;
    return v;
}

}  // namespace

CreditoUtilizado CalculaCreditoUtilizado(Decimal limite, Decimal utilizado)
{
    CreditoUtilizado c;
    c.utilizado = utilizado;
    c.textoUtilizado = QStringLiteral("Utilizado: ") + platform::formatFloat(utilizado, kFormatoValor);
    if (limite > Decimal()) {
        const Decimal disponivel = limite - utilizado;
        c.disponivelVermelho = !(disponivel > Decimal());
        c.textoDisponivel = QStringLiteral("Disponível: ")
                            + platform::formatFloat(c.disponivelVermelho ? Decimal() : disponivel, kFormatoValor);
    }
    return c;
}

CreditoUtilizado MostraCreditoUtilizado(int idPessoa, Decimal limite)
{
    return CalculaCreditoUtilizado(limite, RetornaPendenciaReceberPessoa(idPessoa));
}

QString SqlSaldoProgramaFidelidadePessoa()
{
    return QStringLiteral(
        " select p.id_pessoa, p.nm_pesquisa,"
        "  coalesce((select -1 * sum(mf.vl_baixa * ((2 * mf.id_tp_mov_financ) - 3)) from mov_financeiro mf"
        "   inner join fix_tp_pagto ftp on (ftp.id_tp_pagto = mf.id_tp_pagto)"
        "   where mf.id_pessoa = :iidPessoa and mf.id_empresa = p.id_pessoa"
        "   and mf.id_tp_mov_financ in (1, 2) and ftp.id_tp_pagto_nfe = -454"
        "   and mf.dt_baixa is not null), 0) as saldo_cliente"
        " from cad_pessoa p where p.ct_empresa = 'S'"
        " order by p.nm_pesquisa");
}

std::vector<SaldoClienteEmpresa> SaldoProgramaFidelidadePessoa(int idPessoa, platform::db::Database& conexao)
{
    std::vector<SaldoClienteEmpresa> linhas;
    for (platform::db::Rows r = platform::db::open(*conexao.defaultTransaction(), SqlSaldoProgramaFidelidadePessoa(),
                                                   {{QStringLiteral("iidPessoa"), idPessoa}});
         !r.eof(); r.next())
        linhas.push_back({r["ID_PESSOA"].asInteger(), r["NM_PESQUISA"].asString(), r["SALDO_CLIENTE"].asDecimal()});
    return linhas;
}

SaldoTotalCliente SaldoTotalFidelidadePessoa(int idPessoa, platform::db::Database& conexao)
{
    SaldoTotalCliente s;
    s.total = RetornaSaldoCreditoCliente(idPessoa, 0, conexao);
    s.texto = platform::formatFloat(s.total, QStringLiteral("R$ ###,###,##0.00"));
    s.negativo = s.total < Decimal();
    return s;
}

QString LegendaValidarProximosDias(int dias)
{
    if (dias < 1)
        return {};
    return QStringLiteral("Validar para os próximos ") + platform::formatFloat(Decimal(dias), QStringLiteral("###,###,##0"))
           + QStringLiteral(" dias");
}

void ValidaCreditoProximosDias(platform::db::DataSet& pessoa, const QDate& hoje)
{
    const int dias = RetornaDiasValidadeCredito();
    if (pessoa.state() != platform::db::DataSetState::Edit && pessoa.state() != platform::db::DataSetState::Insert)
        pessoa.edit();
    pessoa.setFieldValue(QStringLiteral("DT_VALIDADE_CREDITO"), hoje.addDays(dias > 0 ? dias : 0));
}

void setVerificacaoRestricaoCredito(std::function<bool(int, int)> verificacao)
{
    verificacaoRestricao() = std::move(verificacao);
}

namespace {
std::function<ValidadeCredito(const QDateTime&, const QDate&)>& legendaValidade()
{
    static std::function<ValidadeCredito(const QDateTime&, const QDate&)> legenda;
    return legenda;
}
}  // namespace

void setLegendaValidadeCredito(std::function<ValidadeCredito(const QDateTime&, const QDate&)> legenda)
{
    legendaValidade() = std::move(legenda);
}

ValidadeCredito MostraValidadeCredito(const QDateTime& validade, const QDate& hoje)
{
    return legendaValidade() ? legendaValidade()(validade, hoje) : ValidadeCredito{};
}

void VerificaRestricoesCredito(int idPessoa)
{
    if (idPessoa <= 0 || !verificacaoRestricao())
        return;
    verificacaoRestricao()(idPessoa, 2);
    verificacaoRestricao()(idPessoa, 3);
}

}  // namespace people
