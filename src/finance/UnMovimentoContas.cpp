#include "finance/UnMovimentoContas.h"

#include "finance/UnCadastrosContaMotivo.h"
#include "platform/core/Messages.h"

using platform::Decimal;
using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;

namespace {

// The text as a LIKE pattern of its start: "%", "_" and the escape itself
// match only themselves.
QString inicioComoPadrao(const QString& texto)
{
    QString r;
    for (QChar c : texto) {
        if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('\\'))
            r += QLatin1Char('\\');
        r += c;
    }
    return r + QLatin1Char('%');
}

QDate maiorDataMovConta(Transaction& tr, const QString& sql, const Params& p)
{
    Rows r = platform::db::firstRow(tr, sql, p);
    return r.eof() || r[0].isNull() ? QDate() : r[0].asDate();
}

Decimal saldoProcedimentoConta(Transaction& tr, const QString& sql, const Params& p)
{
    Rows r = platform::db::firstRow(tr, sql, p);
    return r.eof() || r[0].isNull() ? Decimal() : r[0].asDecimal();
}

}  // namespace

namespace finance {

ConsultaMovConta sqlBuscaRapidaConta(const BuscaRapidaConta& b)
{
    QStringList condicoes;
    Params p;
    if (b.conta > 0) {
        condicoes << QStringLiteral("id_conta = :conta");
        p.emplace_back(QStringLiteral("conta"), b.conta);
    }
    if (b.movimento.isValid()) {
        condicoes << (b.ePosteriores ? QStringLiteral("dt_movimento >= :movimento") : QStringLiteral("dt_movimento = :movimento"));
        p.emplace_back(QStringLiteral("movimento"), b.movimento);
    }
    if (b.extrato.isValid()) {
        condicoes << QStringLiteral("dt_extrato = :extrato");
        p.emplace_back(QStringLiteral("extrato"), b.extrato);
    }
    if (b.semData)
        condicoes << QStringLiteral("dt_extrato is null");
    if (const QString doc = b.documento.trimmed().toUpper(); !doc.isEmpty()) {
        condicoes << QStringLiteral("upper(no_documento) like :documento escape '\\'");
        p.emplace_back(QStringLiteral("documento"), inicioComoPadrao(doc));
    }
    if (const QString v = b.valor.trimmed(); !v.isEmpty()) {
        const std::optional<Decimal> valor = Decimal::parseBrazilian(v);
        if (!valor)
            platform::ui::refuse(QStringLiteral("'%1' não é um valor válido.").arg(v));
        if (!valor->isZero()) {
            condicoes << QStringLiteral("vl_movimento = :valor");
            p.emplace_back(QStringLiteral("valor"), platform::db::dec(*valor));
        }
    }
    QString sql = QStringLiteral("select * from mov_conta");
    if (!condicoes.isEmpty())
        sql += QStringLiteral(" where ") + condicoes.join(QStringLiteral(" and "));
    sql += QStringLiteral(" order by dt_movimento, no_documento");
    return {sql, p};
}

QString sqlMovimentosConta() { return sqlBuscaRapidaConta({}).sql; }

ConsultaMovConta sqlMovimentoConta(int idMovConta)
{
    return {QStringLiteral(" select * from mov_conta where id_mov_conta = :id_mov_conta "), {{QStringLiteral("id_mov_conta"), idMovConta}}};
}

SaldosConta saldosConta(Transaction& tr, int conta, const QDate& referencia)
{
    SaldosConta s;
    const int c = std::max(conta, 0);
    s.atual = saldoProcedimentoConta(tr, QStringLiteral("select SALDO_ATUAL from ATUALIZA_SALDO_DISPONIVEL(:conta, :referencia)"),
                                {{"conta", c}, {"referencia", referencia}});
    s.futuro = saldoProcedimentoConta(tr, QStringLiteral("select SALDO_FUTURO from ATUALIZA_SALDO_FUTURO(:conta)"), {{"conta", c}});
    s.extrato = saldoProcedimentoConta(tr, QStringLiteral("select SALDO_EXTRATO from ATUALIZA_SALDO_EXTRATO(:conta, :referencia)"),
                                  {{"conta", c}, {"referencia", referencia}});
    const QString daConta = c > 0 ? QStringLiteral(" and id_conta = :conta") : QString();
    Params comConta;
    if (c > 0)
        comConta.emplace_back(QStringLiteral("conta"), c);
    Params comData = comConta;
    comData.emplace_back(QStringLiteral("referencia"), referencia);
    s.ultimoMovimento = maiorDataMovConta(tr,
                                  QStringLiteral("select max(dt_movimento) from mov_conta where id_tp_mov_conta <> 0") + daConta
                                      + QStringLiteral(" and dt_movimento <= :referencia"),
                                  comData);
    s.ultimoMovimentoFuturo =
        maiorDataMovConta(tr, QStringLiteral("select max(dt_movimento) from mov_conta where id_tp_mov_conta <> 0") + daConta, comConta);
    s.ultimoExtrato = maiorDataMovConta(tr,
                                QStringLiteral("select max(dt_extrato) from mov_conta where id_tp_mov_conta <> 0") + daConta
                                    + QStringLiteral(" and dt_extrato <= :referencia"),
                                comData);
    return s;
}

QString rotuloSaldo(Decimal saldo) { return saldo < Decimal() ? QStringLiteral("Devedor") : QStringLiteral("Credor"); }

int documentosDoMovimento(Transaction& tr, int idMovConta)
{
    if (idMovConta <= 0)
        return 0;
    return platform::db::scalarOr<int>(tr, QStringLiteral("select count(*) from mov_financeiro where id_mov_conta = :id"),
                                       {{"id", idMovConta}}, 0);
}

QString internetBankingConta(Transaction& tr, int conta)
{
    if (conta <= 0)
        return {};
    const QString texto = platform::db::scalarOr<QString>(
        tr, QStringLiteral("select nm_internet_banking from cad_conta where id_conta = :id"), {{"id", conta}}, QString());
    return enderecoInternetBanking(texto);
}

DadosConta dadosConta(Transaction& tr, int conta)
{
    Rows r = platform::db::firstRow(tr, QStringLiteral("select cd_agencia, dv_agencia, cd_conta, dv_conta from cad_conta where id_conta = :id"),
                                    {{"id", conta}});
    if (r.eof())
        return {};
    return {r[0].asString().trimmed(), r[1].asString().trimmed(), r[2].asString().trimmed(), r[3].asString().trimmed()};
}

MotivoConta motivoConta(Transaction& tr, int idMotivoConta)
{
    Rows r = platform::db::firstRow(tr, QStringLiteral("select id_tp_mov_conta, ds_historico from tab_motivo_conta where id_motivo_conta = :id"),
                                    {{"id", idMotivoConta}});
    if (r.eof())
        return {};
    return {r[0].isNull() ? 0 : r[0].asInteger(), !r[0].isNull(), r[1].asString()};
}

int titularConta(Transaction& tr, int conta)
{
    return platform::db::scalarOr<int>(tr, QStringLiteral("select coalesce(id_titular, 0) from cad_conta where id_conta = :id"),
                                       {{"id", conta}}, 0);
}

std::vector<std::pair<int, QString>> motivosFinanceirosDoTipo(Transaction& tr, int tipo)
{
    std::vector<std::pair<int, QString>> motivos;
    for (Rows r = platform::db::open(tr,
                                     QStringLiteral("select id_motivo_financ, ds_motivo_financ from tab_motivo_financ"
                                                    " where id_tp_mov_financ = :tipo order by ds_motivo_financ"),
                                     {{"tipo", tipo}});
         !r.eof(); r.next())
        motivos.emplace_back(r[0].asInteger(), r[1].asString());
    return motivos;
}

ChequeDaConta chequeDaConta(Transaction& tr, int conta)
{
    ChequeDaConta c;
    Rows r = platform::db::firstRow(tr,
                                    QStringLiteral("select c.cd_banco, c.cd_agencia, c.cd_conta, coalesce(c.id_titular, 0),"
                                                   " p.nm_pesquisa, p.no_cnpj_cpf from cad_conta c"
                                                   " left join cad_pessoa p on p.id_pessoa = c.id_titular where c.id_conta = :id"),
                                    {{"id", conta}});
    if (r.eof())
        return c;
    c.banco = r[0].asString().trimmed();
    c.agencia = r[1].asString().trimmed();
    c.conta = r[2].asString().trimmed();
    c.titular = r[3].asInteger();
    c.emitente = r[4].asString();
    c.cnpjCpf = r[5].asString().trimmed();
    return c;
}

}  // namespace finance
