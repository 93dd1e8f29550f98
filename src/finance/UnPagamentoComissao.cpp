#include "finance/UnPagamentoComissao.h"

#include "finance/UnNovoDocumentoFinanceiro.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Error.h"
#include "platform/db/Sql.h"
#include "shared/UnNumeros.h"

namespace finance {

using platform::Decimal;
using platform::db::Database;
using platform::db::DatabaseError;
using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;
using platform::db::exec;
using platform::ui::Icon;
using platform::ui::refuse;

namespace {

const Decimal kCem(100);

// The open postings a run pays: payable, not cancelled, received, credited
// in the period for the company, of a registered person; billing and
// receipt postings only of delivered documents (the others wait).
QString condicaoPagaveis()
{
    return QStringLiteral(" mc.id_comissao_gerada is null and") + CondicaoComissoesPeriodo()
           + QStringLiteral(" and (mc.tp_registro = '3' or (mc.tp_registro in ('1', '2') and mc.st_entrega = 'S'))"
                            " and exists (select 1 from cad_pessoa pv where pv.id_pessoa = mc.id_vendedor)");
}

Params parametrosPeriodo(const ParametrosPagamentoComissao& p)
{
    return {{QStringLiteral("inicial"), p.inicial}, {QStringLiteral("final"), p.final}, {QStringLiteral("empresa"), p.idEmpresa}};
}

// The sums per seller of the postings the condition picks, by name.
std::vector<ContaPagarVendedor> somaPorVendedor(Transaction& tr, const QString& condicao, const Params& params)
{
    const QString sql = QStringLiteral(
        "select mc.id_vendedor, max(p.nm_pesquisa), max(coalesce(p.id_regime_tributario_federal, 0)),"
        " sum(case when mc.tp_registro = '1' then mc.vl_comissao else 0 end),"
        " sum(case when mc.tp_registro = '2' then mc.vl_comissao else 0 end),"
        " sum(case when mc.tp_registro = '3' and mc.vl_comissao > 0 and coalesce(mc.st_irrf, '') <> 'S' then mc.vl_comissao else 0 end),"
        " sum(case when mc.tp_registro = '3' and mc.vl_comissao > 0 and mc.st_irrf = 'S' then mc.vl_comissao else 0 end),"
        " sum(case when mc.tp_registro = '3' and mc.vl_comissao < 0 and coalesce(mc.st_irrf, '') <> 'S' then -mc.vl_comissao else 0 end),"
        " sum(case when mc.tp_registro = '3' and mc.vl_comissao < 0 and mc.st_irrf = 'S' then -mc.vl_comissao else 0 end)"
        " from mov_comissao mc inner join cad_pessoa p on (p.id_pessoa = mc.id_vendedor) where ")
                        + condicao + QStringLiteral(" group by mc.id_vendedor order by 2, 1");
    std::vector<ContaPagarVendedor> contas;
    for (Rows r = platform::db::open(tr, sql, params); !r.eof(); r.next()) {
        ContaPagarVendedor c;
        c.idVendedor = r[0].asInteger();
        c.nome = r[1].asString().trimmed();
        c.regimeFederal = r[2].asInteger();
        c.faturamento = r[3].asDecimal();
        c.recebimento = r[4].asDecimal();
        c.acrescimo = r[5].asDecimal();
        c.acrescimoIRRF = r[6].asDecimal();
        c.desconto = r[7].asDecimal();
        c.descontoIRRF = r[8].asDecimal();
        contas.push_back(std::move(c));
    }
    return contas;
}

struct RetencaoEmpresa {
    Decimal percentual, minimo;
};

RetencaoEmpresa retencaoEmpresa(Transaction& tr, int idEmpresa)
{
    Rows r = platform::db::open(tr, QStringLiteral("select po_retencao_ir, vl_minimo_retencao from cad_pessoa where id_pessoa = :id"),
                                {{QStringLiteral("id"), idEmpresa}});
    return r.eof() ? RetencaoEmpresa{} : RetencaoEmpresa{r[0].asDecimal(), r[1].asDecimal()};
}

void calculaTodas(std::vector<ContaPagarVendedor>& contas, const RetencaoEmpresa& ret)
{
    for (ContaPagarVendedor& c : contas)
        CalculaContaPagarVendedor(c, ret.percentual, ret.minimo);
}

// Takes the company's payment lock row in the run's own transaction; it is
// held until the run commits or rolls back. Another run holding it makes
// this attempt fail, to be made again once that one ended.
bool tomaTravaPagamento(Transaction& tr, int idEmpresa)
{
    try {
        exec(tr,
             QStringLiteral("update or insert into SIS_TRAVA_COMISSAO (NM_TRAVA, DH_INICIO) values (:nome, current_timestamp)"
                            " matching (NM_TRAVA)"),
             {{QStringLiteral("nome"), QStringLiteral("PAGAMENTO %1").arg(idEmpresa)}});
        return true;
    } catch (const DatabaseError& e) {
        if (!e.isLockConflict() && !e.isUpdateConflict() && !e.isUniqueViolation())
            throw;
        if (tr.active())
            tr.rollback();
        return false;
    }
}

void stampa(Transaction& tr, const QString& tabela, const QString& chave, const QString& tipo, int protocolo)
{
    // Driven by the run's own postings (found through the protocol's index),
    // one statement for the whole run.
    exec(tr,
         QStringLiteral("merge into %1 t using (select distinct mc.%2 as id from mov_comissao mc where mc.id_comissao_gerada = :p"
                        " and mc.tp_registro = '%3' and mc.%2 is not null) s on (t.%2 = s.id)"
                        " when matched then update set t.id_comissao_gerada = :p")
             .arg(tabela, chave, tipo),
         {{QStringLiteral("p"), protocolo}});
}

}  // namespace

QString CondicaoComissoesPeriodo()
{
    return QStringLiteral(
        " mc.st_pagar = 'S' and mc.st_cancelada = 'N' and mc.st_recebimento = 'S'"
        " and mc.dt_credito between :inicial and :final and mc.id_empresa = :empresa");
}

void CalculaContaPagarVendedor(ContaPagarVendedor& c, Decimal poRetencaoEmpresa, Decimal minimoRetencao)
{
    c.poRetencao = c.regimeFederal == kRegimeSimplesNacional ? Decimal() : poRetencaoEmpresa;
    c.total = (c.faturamento + c.recebimento) + (c.acrescimo + c.acrescimoIRRF) - (c.desconto + c.descontoIRRF);
    const Decimal base = c.faturamento + c.recebimento + c.acrescimoIRRF - c.descontoIRRF;
    // The retention is worked out at four places and kept to the cent, so
    // gross, retention and net of the payable agree to the cent.
    c.irrf = Arredonda((base * c.poRetencao / kCem).rounded(4), 2);
    if (minimoRetencao > c.irrf)
        c.irrf = Decimal();
    c.liquido = c.total - c.irrf;
}

void VerificaParametrosPagamentoComissao(const ParametrosPagamentoComissao& p, const QString& rotuloEmpresa)
{
    if (!p.inicial.isValid())
        refuse(QStringLiteral("Informe a Data Inicial."), Icon::Warning);
    if (!p.final.isValid())
        refuse(QStringLiteral("Informe a Data Final."), Icon::Warning);
    if (p.idEmpresa == 0)
        refuse(QStringLiteral("Informe a ") + rotuloEmpresa.trimmed(), Icon::Warning);
    if (p.idMotivo == 0)
        refuse(QStringLiteral("Informe o Motivo do Movimento"), Icon::Warning);
    if (!p.vencimento.isValid())
        refuse(QStringLiteral("Informe a Data do Vencto"), Icon::Warning);
}

QString HistoricoContaPagarComissao(const QDate& inicial, const QDate& final)
{
    return QStringLiteral("Comissões no periodo de: ") + inicial.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" até ")
           + final.toString(QStringLiteral("dd/MM/yyyy"));
}

std::vector<ContaPagarVendedor> PreviaContasPagarComissao(Transaction& tr, const ParametrosPagamentoComissao& p)
{
    std::vector<ContaPagarVendedor> contas = somaPorVendedor(tr, condicaoPagaveis(), parametrosPeriodo(p));
    calculaTodas(contas, retencaoEmpresa(tr, p.idEmpresa));
    return contas;
}

ResultadoPagamentoComissao GeraContasPagarComissao(Database& database, const ParametrosPagamentoComissao& p,
                                                   const ProgressoPagamentoComissao& progresso)
{
    Transaction tr(&database, Transaction::EndAction::Rollback);
    while (!tomaTravaPagamento(tr, p.idEmpresa)) {
    }

    // The motive's movement type, read before anything is written.
    Rows motivo = platform::db::open(tr, QStringLiteral("select id_tp_mov_financ from tab_motivo_financ where id_motivo_financ = :id"),
                                     {{QStringLiteral("id"), p.idMotivo}});
    if (motivo.eof())
        refuse(QStringLiteral("Informe o Motivo do Movimento"), Icon::Warning);
    const int tipo = motivo[0].asInteger();

    // Read under the lock: what another run paid meanwhile is no longer open.
    if (!platform::db::exists(tr, QStringLiteral("select first 1 1 from mov_comissao mc where") + condicaoPagaveis(),
                              parametrosPeriodo(p)))
        refuse(QStringLiteral("Nenhum registro encontrado."), Icon::Warning);

    ResultadoPagamentoComissao res;
    // The generation record first: when it cannot be made, nothing of the
    // run is written and the user may start again.
    try {
        res.protocolo = platform::db::scalarOr<int>(tr, QStringLiteral("execute procedure SP_GEN_MOV_COMISSAO_GERADA_ID"), {}, 0);
        exec(tr,
             QStringLiteral("insert into mov_comissao_gerada (ID_COMISSAO_GERADA, DT_COMISSAO_GERADA, ID_USUARIO, DT_INICIAL, DT_FINAL,"
                            " ID_EMPRESA, DT_VENCTO) values (:id, :hoje, :usuario, :inicial, :final, :empresa, :vencto)"),
             {{QStringLiteral("id"), res.protocolo},
              {QStringLiteral("hoje"), p.hoje},
              {QStringLiteral("usuario"), p.idUsuario},
              {QStringLiteral("inicial"), p.inicial},
              {QStringLiteral("final"), p.final},
              {QStringLiteral("empresa"), p.idEmpresa},
              {QStringLiteral("vencto"), p.vencimento}});
    } catch (const std::exception&) {
        refuse(QStringLiteral("Ocorreu um erro ao tentar iniciar a geração, tente novamente."), Icon::Error);
    }

    // The postings paid, then what they came from.
    Params marca = parametrosPeriodo(p);
    marca.push_back({QStringLiteral("p"), res.protocolo});
    exec(tr, QStringLiteral("update mov_comissao mc set mc.id_comissao_gerada = :p where") + condicaoPagaveis(), marca);
    stampa(tr, QStringLiteral("mov_nf_comercio"), QStringLiteral("id_nf_comercio"), QStringLiteral("1"), res.protocolo);
    stampa(tr, QStringLiteral("mov_financeiro"), QStringLiteral("id_financeiro"), QStringLiteral("2"), res.protocolo);
    stampa(tr, QStringLiteral("mov_acerto_comissao"), QStringLiteral("id_acerto_comissao"), QStringLiteral("3"), res.protocolo);

    // The sums are those of the postings just stamped, nothing else.
    res.vendedores = somaPorVendedor(tr, QStringLiteral(" mc.id_comissao_gerada = :p"), {{QStringLiteral("p"), res.protocolo}});
    calculaTodas(res.vendedores, retencaoEmpresa(tr, p.idEmpresa));

    const QString historico = HistoricoContaPagarComissao(p.inicial, p.final);
    int feitos = 0;
    for (ContaPagarVendedor& c : res.vendedores) {
        NovoDocumentoFinanceiro d;
        d.pessoa = c.idVendedor;
        d.empresa = p.idEmpresa;
        d.tipo = tipo;
        d.motivo = p.idMotivo;
        d.historico = historico;
        d.emissao = p.hoje;
        d.vencimento = p.vencimento;
        d.documento = c.total;
        d.valorBaixa = c.liquido;
        d.valores.insert(QStringLiteral("VL_IRRF"), c.irrf);
        // A payable of commissions has no number of its own and no
        // commission or base of its own; none is taken from the shared
        // document counter.
        d.semNumero = true;
        for (const QString& coluna : ColunasValorOpcionais())
            d.valores.insert(coluna, Decimal());
        d.usuario = p.idUsuario;
        d.comissaoGerada = res.protocolo;
        d.situacaoCobranca = p.situacaoCobranca;
        c.idFinanceiro = InsereDocumentoFinanceiro(tr, d);
        if (progresso)
            progresso(++feitos, int(res.vendedores.size()));
    }
    tr.commit();
    return res;
}

void CancelaComissaoGerada(Database& database, int protocolo)
{
    Transaction tr(&database, Transaction::EndAction::Rollback);
    const int empresa = platform::db::scalarOr<int>(
        tr, QStringLiteral("select coalesce(id_empresa, 0) from mov_comissao_gerada where id_comissao_gerada = :p"),
        {{QStringLiteral("p"), protocolo}}, -1);
    if (empresa < 0)
        refuse(QStringLiteral("Selecione uma Geração para Cancelar."), Icon::Information);
    // A run of the same company being made waits for this one, and this one for it.
    while (!tomaTravaPagamento(tr, empresa)) {
    }

    const Params porProtocolo{{QStringLiteral("p"), protocolo}};
    // A payable already settled was paid out: cancelling the run would
    // delete a payment. Its settlement must be cancelled first.
    Rows baixada = platform::db::open(
        tr,
        QStringLiteral("select first 1 no_documento, id_financeiro from mov_financeiro where id_comissao_gerada = :p"
                       " and id_nf_comercio is null and dt_baixa is not null order by id_financeiro"),
        porProtocolo);
    if (!baixada.eof()) {
        // The run's payables carry no number; one given later is shown.
        const QString numero = baixada[0].isNull() ? QString() : baixada[0].asString().trimmed();
        refuse(QStringLiteral("Não é possível cancelar a comissão gerada Nº Protocolo %1: o documento financeiro %2"
                              "(código %3) já foi baixado.\rCancele a baixa do documento antes de cancelar a comissão gerada.")
                   .arg(protocolo)
                   .arg(numero.isEmpty() ? QString() : QStringLiteral("Nº %1 ").arg(numero))
                   .arg(baixada[1].asInteger()),
               Icon::Warning);
    }

    exec(tr, QStringLiteral("delete from mov_financeiro where id_comissao_gerada = :p and id_nf_comercio is null"), porProtocolo);
    exec(tr, QStringLiteral("update mov_financeiro set id_comissao_gerada = null where id_comissao_gerada = :p"), porProtocolo);
    exec(tr, QStringLiteral("update mov_nf_comercio set id_comissao_gerada = null where id_comissao_gerada = :p"), porProtocolo);
    exec(tr, QStringLiteral("update mov_acerto_comissao set id_comissao_gerada = null where id_comissao_gerada = :p"), porProtocolo);
    exec(tr, QStringLiteral("delete from mov_comissao_gerada where id_comissao_gerada = :p"), porProtocolo);
    exec(tr, QStringLiteral("update mov_comissao set id_comissao_gerada = null where id_comissao_gerada = :p"), porProtocolo);
    tr.commit();
}

std::vector<ComissaoGerada> ListaComissoesGeradas(Transaction& tr)
{
    std::vector<ComissaoGerada> lista;
    for (Rows r = platform::db::open(
             tr, QStringLiteral("Select c.id_comissao_gerada, c.dt_comissao_gerada, u.nm_usuario, c.dt_inicial, c.dt_final,"
                                " e.nm_pesquisa, c.dt_vencto from mov_comissao_gerada c"
                                " left join sis_usuario u on c.id_usuario = u.id_usuario"
                                " left join cad_pessoa e on c.id_empresa = e.id_pessoa order by c.id_comissao_gerada desc"));
         !r.eof(); r.next()) {
        const auto data = [&](int i) { return r[i].isNull() ? QDate() : r[i].asDate(); };
        lista.push_back({r[0].asInteger(), data(1), data(3), data(4), data(6), r[2].asString().trimmed(), r[5].asString().trimmed()});
    }
    return lista;
}

}  // namespace finance
