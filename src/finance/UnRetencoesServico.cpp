#include "finance/UnRetencoesServico.h"

#include "platform/core/Abort.h"
#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnNumeros.h"

#include <optional>
#include <utility>
#include <vector>

using platform::Decimal;
using platform::db::Params;
using platform::db::Rows;
using platform::db::dec;
using platform::db::exec;
using platform::db::firstRow;

namespace {

// The writes of one call, under a savepoint of the general transaction:
// committed together by commit(), undone by undo() or when the call leaves
// without committing. Work that was already pending on the transaction
// before the call is left as it was.
class UnitOfWork {
public:
    explicit UnitOfWork(shared::MainConnection& connection) : connection_(connection)
    {
        run(QStringLiteral("savepoint ERP_RETENCOES_SERVICO"));
    }
    ~UnitOfWork() { undo(); }
    UnitOfWork(const UnitOfWork&) = delete;
    UnitOfWork& operator=(const UnitOfWork&) = delete;

    void commit()
    {
        run(QStringLiteral("release savepoint ERP_RETENCOES_SERVICO only"));
        open_ = false;
        connection_.IBT_Gen.commitWork();
    }
    void undo() noexcept
    {
        if (!open_)
            return;
        open_ = false;
        try {
            run(QStringLiteral("rollback to savepoint ERP_RETENCOES_SERVICO"));
            run(QStringLiteral("release savepoint ERP_RETENCOES_SERVICO only"));
        } catch (...) {
            // The failure that brought us here is the one to report.
        }
    }

private:
    void run(const QString& sql) { exec(connection_.IBT_Gen, sql); }

    shared::MainConnection& connection_;
    bool open_ = true;
};

// What the rule needs of the operation, its company, its client and its
// operation type. The type's switches are read under their own names: the
// company has columns of the same names.
struct Operacao {
    Decimal vlServico, vlProdutos, vlTotalNf;
    Decimal ir, pis, cofins, csll;
    QDate dtEmissao;
    int idEmpresa = 0;
    int regimeEmpresa = 0;
    Decimal aliquotaIssEmpresa;
    bool empresaTributaFederal = false;
    bool empresaTemAliquotaRetencao = false;
    bool naturezaTributaIss = false;
    bool naturezaTributaFederal = false;
    int idCliente = 0;
    bool clientePessoaFisica = false;
    QString cnpjCpfCliente;
    bool clienteIncluiProdutosBaseIss = false;
};

bool sim(const Rows& r, const char* column) { return r[column].asString().trimmed() == QLatin1String("S"); }
Decimal valor(const Rows& r, const char* column) { return r[column].asDecimal(); }

std::optional<Operacao> leOperacao(shared::MainConnection& c, int idNfComercio)
{
    Rows q = firstRow(c.IBT_Gen, QStringLiteral(
        "select mc.VL_SERVICO, mc.VL_PRODUTOS, mc.VL_TOTAL_NF, mc.DT_EMISSAO, mc.ID_EMPRESA,"
        " mc.VL_RETENCAO_IR, mc.VL_RETENCAO_PIS, mc.VL_RETENCAO_COFINS, mc.VL_RETENCAO_CSLL,"
        " emp.ID_REGIME_TRIBUTARIO, emp.PO_ALIQUOTA_ISS,"
        " emp.ST_TRIB_PIS as EMP_TRIB_PIS, emp.ST_TRIB_COFINS as EMP_TRIB_COFINS,"
        " emp.ST_TRIB_CSLL as EMP_TRIB_CSLL, emp.ST_TRIB_IRPJ as EMP_TRIB_IRPJ,"
        " emp.PO_RETENCAO_IR, emp.PO_RETENCAO_PIS, emp.PO_RETENCAO_COFINS, emp.PO_RETENCAO_CSLL,"
        " tno.ST_TRIB_ISS as TNO_TRIB_ISS, tno.ST_TRIB_COFINS as TNO_TRIB_COFINS,"
        " tno.ST_TRIB_IRPJ as TNO_TRIB_IRPJ, tno.ST_TRIB_CSLL as TNO_TRIB_CSLL,"
        " pe.ID_PESSOA as ID_CLIENTE, pe.TP_PESSOA, pe.NO_CNPJ_CPF, pe.ST_INCLUIR_VALOR_PROD_BASE_ISS"
        " from mov_nf_comercio mc"
        " inner join cad_pessoa emp on (emp.id_pessoa = mc.id_empresa)"
        " inner join cad_pessoa pe on (pe.id_pessoa = mc.id_destinatario_remetente)"
        " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
        " where mc.id_nf_comercio = :id"), {{"id", idNfComercio}});
    if (q.eof())
        return std::nullopt;
    Operacao op;
    op.vlServico = valor(q, "VL_SERVICO");
    op.vlProdutos = valor(q, "VL_PRODUTOS");
    op.vlTotalNf = valor(q, "VL_TOTAL_NF");
    op.dtEmissao = q["DT_EMISSAO"].asDate();
    op.idEmpresa = q["ID_EMPRESA"].asInteger();
    op.ir = valor(q, "VL_RETENCAO_IR");
    op.pis = valor(q, "VL_RETENCAO_PIS");
    op.cofins = valor(q, "VL_RETENCAO_COFINS");
    op.csll = valor(q, "VL_RETENCAO_CSLL");
    op.regimeEmpresa = q["ID_REGIME_TRIBUTARIO"].asInteger();
    op.aliquotaIssEmpresa = valor(q, "PO_ALIQUOTA_ISS");
    op.empresaTributaFederal =
        sim(q, "EMP_TRIB_PIS") || sim(q, "EMP_TRIB_COFINS") || sim(q, "EMP_TRIB_CSLL") || sim(q, "EMP_TRIB_IRPJ");
    op.empresaTemAliquotaRetencao = valor(q, "PO_RETENCAO_IR") > 0 || valor(q, "PO_RETENCAO_PIS") > 0
                                 || valor(q, "PO_RETENCAO_COFINS") > 0 || valor(q, "PO_RETENCAO_CSLL") > 0;
    op.naturezaTributaIss = sim(q, "TNO_TRIB_ISS");
    op.naturezaTributaFederal = sim(q, "TNO_TRIB_COFINS") || sim(q, "TNO_TRIB_IRPJ") || sim(q, "TNO_TRIB_CSLL");
    op.idCliente = q["ID_CLIENTE"].asInteger();
    op.clientePessoaFisica = q["TP_PESSOA"].asString().trimmed() == QLatin1String("F");
    op.cnpjCpfCliente = q["NO_CNPJ_CPF"].asString().trimmed();
    op.clienteIncluiProdutosBaseIss = sim(q, "ST_INCLUIR_VALOR_PROD_BASE_ISS");
    return op;
}

// The ISS withholding rate of the city of the client's delivery address
// (the first such address); 0 when there is none.
Decimal retencaoIssEntrega(shared::MainConnection& c, int idPessoa)
{
    Rows q = firstRow(c.IBT_Gen,
                      QStringLiteral("select first 1 tc.PO_RETENCAO_ISS from cad_end_pessoa cep"
                                     " inner join tab_cidade tc on (tc.id_cidade = cep.id_cidade)"
                                     " where cep.id_pessoa = :pessoa and cep.st_entrega = 'S' order by cep.id_end_pessoa"),
                      {{"pessoa", idPessoa}});
    return q.eof() ? Decimal() : valor(q, "PO_RETENCAO_ISS");
}

// Services billed by the company to the client from the first of the month
// up to the issue date, in issued or archived operations of types subject
// to IR, this operation left out (it is added by the caller, whatever its
// situation). The client counts by CNPJ/CPF, so all its registrations
// count; a client without one counts by its own registration only.
Decimal servicosDoMes(shared::MainConnection& c, int idNfComercio, const Operacao& op)
{
    const bool porDocumento = !op.cnpjCpfCliente.isEmpty();
    Params p{{"inicio", QDate(op.dtEmissao.year(), op.dtEmissao.month(), 1)},
             {"emissao", op.dtEmissao},
             {"empresa", op.idEmpresa},
             {"id", idNfComercio}};
    if (porDocumento)
        p.emplace_back(QStringLiteral("documento"), op.cnpjCpfCliente);
    else
        p.emplace_back(QStringLiteral("cliente"), op.idCliente);
    Rows q = firstRow(c.IBT_Gen,
                      QStringLiteral("select sum(mc.vl_servico) as VL_SERVICO from mov_nf_comercio mc"
                                     " inner join cad_pessoa pe on (pe.id_pessoa = mc.id_destinatario_remetente)"
                                     " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                                     " where mc.dt_emissao between :inicio and :emissao and mc.id_empresa = :empresa")
                          + (porDocumento ? QStringLiteral(" and pe.no_cnpj_cpf = :documento") : QStringLiteral(" and pe.id_pessoa = :cliente"))
                          + QStringLiteral(" and mc.vl_servico > 0 and tno.st_trib_irpj = 'S' and mc.id_st_nf in (3,5)"
                                           " and mc.id_nf_comercio <> :id"),
                      p);
    return valor(q, "VL_SERVICO");
}

struct Parcela {
    int idFinanceiro = 0;
    Decimal vlDocumento, vlBaixa, deducoes;
};

// The operation's first installment, with the withholdings it carries now.
std::optional<Parcela> primeiraParcela(shared::MainConnection& c, int idNfComercio)
{
    Rows q = firstRow(c.IBT_Gen,
                      QStringLiteral("select first 1 mf.ID_FINANCEIRO, mf.VL_DOCUMENTO, mf.VL_BAIXA,"
                                     " (coalesce(mf.VL_IRRF, 0) + coalesce(mf.VL_PIS_RETIDO, 0) + coalesce(mf.VL_COFINS_RETIDO, 0)"
                                     " + coalesce(mf.VL_CS_RETIDO, 0) + coalesce(mf.VL_ISS_RETIDO, 0)) as VL_TOTAL_DEDUCOES"
                                     " from mov_financeiro mf where mf.id_nf_comercio = :id order by mf.id_financeiro"),
                      {{"id", idNfComercio}});
    if (q.eof())
        return std::nullopt;
    return Parcela{q["ID_FINANCEIRO"].asInteger(), valor(q, "VL_DOCUMENTO"),
                   valor(q, "VL_BAIXA"), valor(q, "VL_TOTAL_DEDUCOES")};
}

struct Retencoes {
    Decimal ir, pis, cofins, csll, iss;
    Decimal total() const { return ir + pis + cofins + csll + iss; }
    bool nenhuma() const { return ir.isZero() && pis.isZero() && cofins.isZero() && csll.isZero() && iss.isZero(); }
};

// Amounts reach the columns with two decimals.
QVariant duasCasas(Decimal value) { return dec(value.rounded(2)); }

// Which installments a write reaches: a condition on "mf" and the values of
// its parameters.
struct Onde {
    QString condicao;
    Params parametros;
};

// The installments' withholdings as given, under the condition.
void gravaRetencoes(shared::MainConnection& c, const Onde& onde, const Retencoes& r)
{
    Params p{{"ir", duasCasas(r.ir)}, {"pis", duasCasas(r.pis)}, {"cofins", duasCasas(r.cofins)},
             {"csll", duasCasas(r.csll)}, {"iss", duasCasas(r.iss)}};
    p.insert(p.end(), onde.parametros.begin(), onde.parametros.end());
    exec(c.IBT_Gen,
         QStringLiteral("update mov_financeiro mf set mf.VL_IRRF = :ir, mf.VL_PIS_RETIDO = :pis,"
                        " mf.VL_COFINS_RETIDO = :cofins, mf.VL_CS_RETIDO = :csll, mf.VL_ISS_RETIDO = :iss where ")
             + onde.condicao,
         p);
}

// The net amount of the installments under the condition, from their own
// columns; a missing value counts as 0 on its own, never its whole group.
void recalculaValorLiquido(shared::MainConnection& c, const Onde& onde)
{
    exec(c.IBT_Gen, QStringLiteral("update mov_financeiro mf set mf.VL_BAIXA = mf.VL_DOCUMENTO"
                              " + coalesce(mf.VL_OUTROS, 0) + coalesce(mf.VL_MULTA, 0) + coalesce(mf.VL_JUROS, 0)"
                              " + coalesce(mf.VL_MONETARIA, 0) + coalesce(mf.VL_OUTROS_ACRESCIMOS, 0)"
                              " - coalesce(mf.VL_ABATIMENTO, 0) - coalesce(mf.VL_DESCONTO, 0) - coalesce(mf.VL_OUTRAS_REDUCOES, 0)"
                              " - coalesce(mf.VL_IRRF, 0) - coalesce(mf.VL_ISS_RETIDO, 0) - coalesce(mf.VL_PIS_RETIDO, 0)"
                              " - coalesce(mf.VL_COFINS_RETIDO, 0) - coalesce(mf.VL_CS_RETIDO, 0)"
                              " + coalesce(mf.VL_VARIACAO_CAMBIAL, 0) where ") + onde.condicao,
         onde.parametros);
}

Onde parcela(int idFinanceiro) { return {QStringLiteral("mf.ID_FINANCEIRO = :parcela"), {{"parcela", idFinanceiro}}}; }
Onde parcelasDaOperacao(int idNfComercio) { return {QStringLiteral("mf.id_nf_comercio = :operacao"), {{"operacao", idNfComercio}}}; }

}  // namespace

void CalculaRetencoesServico(int idNfComercio)
{
    auto& c = shared::mainConnection();
    UnitOfWork trabalho(c);

    const std::optional<Operacao> lida = leOperacao(c, idNfComercio);
    if (!lida)
        return;  // nothing to withhold on an operation that cannot be read whole
    const Operacao& op = *lida;
    Retencoes retencoes{op.ir, op.pis, op.cofins, op.csll, Decimal()};

    if (op.vlServico > 0 && op.regimeEmpresa == -160) {
        // ISS of the operation and ISS the client withholds, on the whole
        // document total. A natural person is no ISS withholding agent.
        Decimal iss;
        if (op.naturezaTributaIss) {
            const Decimal aliquotaCidade = retencaoIssEntrega(c, op.idCliente);
            // Arredonda is the system's rounding of taxes and is defined on the
            // binary value, so the amount passes through double on purpose.
            if (aliquotaCidade > 0 && !op.clientePessoaFisica)
                retencoes.iss = Decimal::fromDouble(Arredonda((op.vlTotalNf * aliquotaCidade / 100).toDouble(), 2));  // rule on the binary value
            const Decimal base = op.clienteIncluiProdutosBaseIss ? op.vlServico + op.vlProdutos : op.vlServico;
            iss = shared::proportionRoundedHalfUp(base, op.aliquotaIssEmpresa, Decimal(100), 4);
        }
        exec(c.IBT_Gen,
             QStringLiteral("update mov_nf_comercio mc set mc.VL_ISS = :iss, mc.VL_RETENCAO_ISS = :retido,"
                            " mc.PO_ALIQUOTA_ISS = :aliquota where mc.id_nf_comercio = :id"),
             {{"iss", duasCasas(iss)}, {"retido", duasCasas(retencoes.iss)}, {"aliquota", duasCasas(op.aliquotaIssEmpresa)},
              {"id", idNfComercio}});

        // Services billed to the client this month, this operation included.
        if (op.empresaTributaFederal && op.empresaTemAliquotaRetencao && op.naturezaTributaFederal) {
            const Decimal totalMes = servicosDoMes(c, idNfComercio, op) + op.vlServico;
            exec(c.IBT_Gen, QStringLiteral("update mov_nf_comercio mc set mc.vl_tot_serv_mes = :total where mc.id_nf_comercio = :id"),
                 {{"total", duasCasas(totalMes)}, {"id", idNfComercio}});
        }

        // The first installment must pay what the client withholds; the
        // withholdings it already carries (an earlier attempt) go back first.
        const std::optional<Parcela> primeira = primeiraParcela(c, idNfComercio);
        if (!primeira) {
            trabalho.commit();
            return;
        }
        const Decimal restante = primeira->deducoes + primeira->vlBaixa - retencoes.total();
        if (restante < 0) {
            // Undone before the user reads the message: no row stays locked
            // while the box is open.
            trabalho.undo();
            platform::ui::showError(
                QStringLiteral("Não foi possível emitir este documento. O valor da primeira parcela não é suficiente para "
                               "o pagamento dos impostos retidos. O valor mínimo da primeira parcela é de R$ ")
                + platform::formatFloat(primeira->vlDocumento - restante, QStringLiteral("###,###,##0.00")));
            throw platform::SilentAbort();
        }
        // Also when every withholding is now 0 but the installment still
        // carries earlier ones, so that they are not deducted any longer.
        if (!retencoes.nenhuma() || !primeira->deducoes.isZero()) {
            gravaRetencoes(c, parcela(primeira->idFinanceiro), retencoes);
            recalculaValorLiquido(c, parcela(primeira->idFinanceiro));
        }
        trabalho.commit();
        return;
    }

    // No service treatment: no ISS; the federal withholdings go to the first
    // installment only (the client withholds each tax once, not once per
    // installment), and every installment's net amount is recomputed.
    exec(c.IBT_Gen,
         QStringLiteral("update mov_nf_comercio mc set mc.vl_tot_serv_mes = 0, mc.VL_ISS = 0, mc.VL_RETENCAO_ISS = 0,"
                        " mc.PO_ALIQUOTA_ISS = :aliquota where mc.id_nf_comercio = :id"),
         {{"aliquota", duasCasas(op.aliquotaIssEmpresa)}, {"id", idNfComercio}});
    if (const std::optional<Parcela> primeira = primeiraParcela(c, idNfComercio)) {
        gravaRetencoes(c,
                       {QStringLiteral("mf.id_nf_comercio = :operacao and mf.ID_FINANCEIRO <> :parcela"),
                        {{"operacao", idNfComercio}, {"parcela", primeira->idFinanceiro}}},
                       Retencoes{});
        gravaRetencoes(c, parcela(primeira->idFinanceiro), retencoes);
        recalculaValorLiquido(c, parcelasDaOperacao(idNfComercio));
    }
    trabalho.commit();
}
