#include "commercial/UnCopiaDocumento.h"
#include "shared/UnDatas.h"

#include "commercial/UnAcessoDados.h"
#include "commercial/UnAjustesCopiaDocumento.h"
#include "commercial/UnEstoquePrevisto.h"
#include "commercial/UnManutencaoOperacao.h"
#include "commercial/UnResumoRegistro.h"
#include "commercial/UnValidacoesOperacao.h"
#include "fiscal/UnLeitoresFiscais.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Keys.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/UnValoresNatureza.h"

#include <QDateTime>
#include <QRegularExpression>
#include <stdexcept>

namespace commercial {

using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;
using platform::db::exec;
using platform::db::firstRow;
using platform::db::open;
using platform::db::scalarOr;

namespace {

const QString kSimCopia = QStringLiteral("S");
constexpr int kFinalidadeComplementarCopia = -265;
constexpr int kFinalidadeDevolucaoCopia = -292;

// The flags of an operation type the copy reads, all at once.
struct NaturezaCopia {
    bool existe = false;
    int idTpMovEstoque = 0;
    QString serie;
    bool retorno = false;
    bool devolucao = false;
    int finalidadeNFe = 0;
    int modeloDocFiscal = 0;
    bool tributaIPI = false;
    bool financeiro = false;
    bool comissao = false;
    bool geraComissaoOrigem = false;
    bool copiarTextoInformacao = false;
    int idModeloDoc = 0;
    int qtMaxItem = 0;
    int qtMaxServico = 0;
};

NaturezaCopia leNaturezaCopia(Transaction& tr, int idNat)
{
    const Rows r = firstRow(
        tr,
        QStringLiteral("select n.id_tp_mov_estoque, n.ds_serie_nf, n.st_retorno, n.st_devolucao, n.id_finalidade_nfe,"
                       " n.id_modelo_doc_fiscal, n.st_trib_ipi, n.st_financeiro, n.st_comissao, n.st_gera_comis_doc_origem,"
                       " n.st_copiar_texto_inf_complement, n.id_modelo_doc, m.qt_max_item, m.qt_max_servico"
                       " from tab_nat_operacao n left join fix_modelo_doc m on (m.id_modelo_doc = n.id_modelo_doc)"
                       " where n.id_nat_operacao = :id"),
        {{"id", idNat}});
    NaturezaCopia n;
    if (r.eof())
        return n;
    n.existe = true;
    n.idTpMovEstoque = r["id_tp_mov_estoque"].asInteger();
    n.serie = r["ds_serie_nf"].asString();
    n.retorno = r["st_retorno"].asString() == kSimCopia;
    n.devolucao = r["st_devolucao"].asString() == kSimCopia;
    n.finalidadeNFe = r["id_finalidade_nfe"].asInteger();
    n.modeloDocFiscal = r["id_modelo_doc_fiscal"].asInteger();
    n.tributaIPI = r["st_trib_ipi"].asString() == kSimCopia;
    n.financeiro = r["st_financeiro"].asString() == kSimCopia;
    n.comissao = r["st_comissao"].asString() == kSimCopia;
    n.geraComissaoOrigem = r["st_gera_comis_doc_origem"].asString() == kSimCopia;
    n.copiarTextoInformacao = r["st_copiar_texto_inf_complement"].asString() == kSimCopia;
    n.idModeloDoc = r["id_modelo_doc"].asInteger();
    n.qtMaxItem = r["qt_max_item"].asInteger();
    n.qtMaxServico = r["qt_max_servico"].asInteger();
    return n;
}

// The origin as stored.
struct OrigemCopia {
    int id = 0;
    int idStNf = 0;
    int idNat = 0;
    bool duplicado = false;
    QDate dtDocOrigem;
    QDate dtEmissao;
    QDate dtSaidaEntrada;
    QString serie;
    QString numero;
    int idDestinatario = 0;
    int idEmpresa = 0;
    int idPlanoPagto = 0;
    QString informacaoImpressao;
};

QDate dataOuNulaCopia(const platform::db::Field& f) { return f.isNull() ? QDate() : f.asDate(); }

OrigemCopia leOrigemCopia(Transaction& tr, int id)
{
    const Rows r = firstRow(tr,
                            QStringLiteral("select id_st_nf, id_nat_operacao, dh_duplicado, dt_doc_origem, dt_emissao,"
                                           " dt_saida_entrada, ds_serie_nf, nr_nota_fiscal, id_destinatario_remetente,"
                                           " id_empresa, id_plano_pagto, tx_informacao_impressao"
                                           " from mov_nf_comercio where id_nf_comercio = :id"),
                            {{"id", id}});
    if (r.eof())
        throw std::runtime_error("commercial operation to copy not found");
    OrigemCopia o;
    o.id = id;
    o.idStNf = r["id_st_nf"].asInteger();
    o.idNat = r["id_nat_operacao"].asInteger();
    o.duplicado = !r["dh_duplicado"].isNull();
    o.dtDocOrigem = dataOuNulaCopia(r["dt_doc_origem"]);
    o.dtEmissao = dataOuNulaCopia(r["dt_emissao"]);
    o.dtSaidaEntrada = dataOuNulaCopia(r["dt_saida_entrada"]);
    o.serie = r["ds_serie_nf"].asString();
    o.numero = r["nr_nota_fiscal"].isNull() ? QString() : r["nr_nota_fiscal"].asString();
    o.idDestinatario = r["id_destinatario_remetente"].asInteger();
    o.idEmpresa = r["id_empresa"].asInteger();
    o.idPlanoPagto = r["id_plano_pagto"].asInteger();
    o.informacaoImpressao = r["tx_informacao_impressao"].asString();
    return o;
}

// What an inter-company copy takes of the origin: the key of its NF-e
// (upper case, without "NFE") and its company's billing address.
struct DadosOrigemEntreEmpresas {
    QString chave;
    int idEndFaturamento = 0;
};

DadosOrigemEntreEmpresas CarregaDadosOrigem(Transaction& tr, const OrigemCopia& o)
{
    DadosOrigemEntreEmpresas d;
    d.chave = scalarOr<QString>(tr,
                                QStringLiteral("select first 1 nfe.cd_chave_acesso_nfe from mov_nfe nfe"
                                               " where nfe.id_nf_comercio = :id order by nfe.id_nfe desc"),
                                {{"id", o.id}}, QString())
                  .toUpper()
                  .remove(QStringLiteral("NFE"));
    d.idEndFaturamento = RetornaEnderecoPorTipo(o.idEmpresa, QStringLiteral("st_fatura"));
    return d;
}

void passoCopia(const std::function<void()>& passo)
{
    if (passo)
        passo();
}

void gravaEventoCopia(Transaction& tr, int evento, int registro, int usuario, const QString& resumo)
{
    const QDateTime agora = shared::agoraEmpresa();
    GravaLogEvento(evento, usuario, registro, QVariant(), QVariant(), agora, agora, resumo, QString(), &tr);
}

// Open (1), calculated (2) or being edited (6): no document went out.
bool origemNaoEmitida(const OrigemCopia& o) { return o.idStNf == 1 || o.idStNf == 2 || o.idStNf == 6; }

// Whether the copy takes its origin's place: the same document made again
// (the origin's own operation type) from one that never went out, such as
// a sale whose NF-e was refused, with the origin's pendencies to cancel.
// A copy into another type (a return, the invoice of an order, a transfer)
// or of an issued document is a document of its own beside the origin.
bool copiaSubstituiOrigem(const OrigemCopia& o, const OpcoesCopiaDocumento& op)
{
    return op.cancelarPendencia && origemNaoEmitida(o) && op.idNatDestino == o.idNat;
}

// The origin's marks: copied, returned, pendencies cancelled.
void marcaOrigem(Transaction& tr, const OrigemCopia& o, const OpcoesCopiaDocumento& op, bool retornaMercadoria,
                 bool copiaParcelas)
{
    QStringList sets;
    Params p{{"id", o.id}};
    if (!op.naoCriarVinculo) {
        sets << QStringLiteral("dt_doc_gerado = :gerado") << QStringLiteral("dh_duplicado = :agora");
        p.emplace_back(QStringLiteral("gerado"), op.emissao);
        p.emplace_back(QStringLiteral("agora"), shared::agoraEmpresa());
    }
    if (retornaMercadoria)
        sets << QStringLiteral("st_devolvido = 'S'");
    // An origin the copy replaces moves nothing any more: its stock movement
    // and its unsettled installments go "sem movimento", as its pendencies
    // do. Any other origin keeps its real movement (1, 2) and its
    // receivables in force; only its pendencies (3, 4) are cancelled.
    const bool substituida = copiaSubstituiOrigem(o, op);
    if (substituida)
        sets << QStringLiteral("id_tp_mov_estoque = case id_tp_mov_estoque when 1 then 5 when 2 then 6 when 3 then 5"
                               " when 4 then 6 else id_tp_mov_estoque end");
    else if (op.cancelarPendencia)
        sets << QStringLiteral("id_tp_mov_estoque = case id_tp_mov_estoque when 3 then 5 when 4 then 6"
                               " else id_tp_mov_estoque end");
    if (!sets.isEmpty())
        exec(tr, QStringLiteral("update mov_nf_comercio set ") + sets.join(QStringLiteral(", "))
                     + QStringLiteral(" where id_nf_comercio = :id"),
             p);
    // The settled ones too when the copy carries the installments: their
    // receipts then belong to the copy, which takes them with their
    // settlement; otherwise they stay the origin's.
    if (substituida)
        exec(tr, QStringLiteral("update mov_financeiro set id_tp_mov_financ = case id_tp_mov_financ when 1 then 5"
                                " when 2 then 6 when 3 then 5 when 4 then 6 else id_tp_mov_financ end"
                                " where id_nf_comercio = :id")
                     + (copiaParcelas ? QString() : QStringLiteral(" and dt_baixa is null")),
             {{"id", o.id}});
    QString fase;
    AtualizaFaseDocumento(-154, o.idNat, o.id, fase, tr);
}

// A printed origin whose type passes the copy's commission back: its
// commissions go, unless some reached the financial side.
void comissoesOrigem(Transaction& tr, const OrigemCopia& o, const NaturezaCopia& natOrigem)
{
    if (o.idStNf != 3 || !natOrigem.geraComissaoOrigem || !natOrigem.comissao)
        return;
    const int geradas = scalarOr<int>(tr,
                                      QStringLiteral("select count(*) from mov_comissao where id_nf_comercio = :id"
                                                     " and id_comissao_gerada is not null"),
                                      {{"id", o.id}}, 0);
    if (geradas == 0)
        exec(tr, QStringLiteral("delete from mov_comissao where id_nf_comercio = :id"), {{"id", o.id}});
    else
        platform::ui::showWarning(QStringLiteral("IMPORTANTE: Não foi possivel gerar a comissão no documento de origem"
                                                 " pois já foram geradas as comissões no financeiro."));
}

QString textoRetornoCopia(const OrigemCopia& o, const NaturezaCopia& destino)
{
    return (destino.devolucao ? QStringLiteral("Devolucao de Mercadoria referente ao Doc. Serie: ")
                              : QStringLiteral("Retorno de Mercadoria referente ao Doc. Serie: "))
           + o.serie + QStringLiteral(" Nº: ") + o.numero + QStringLiteral(" do dia ")
           + o.dtEmissao.toString(QStringLiteral("dd/MM/yyyy"));
}

// CopiaCabecalho: the new row, then the columns that differ from the origin.
int CopiaCabecalho(Transaction& tr, const OrigemCopia& o, const OpcoesCopiaDocumento& op, const NaturezaCopia& destino,
                   bool entreEmpresas, const DadosOrigemEntreEmpresas& dadosEntreEmpresas, const QString& textoImpressao)
{
    const int idNovo = static_cast<int>(platform::db::nextKey(tr, QStringLiteral("GEN_MOV_NF_COMERCIO_ID")));
    exec(tr, QStringLiteral("execute procedure DUPLICA_NF_COMERCIO(:origem, :novo)"), {{"origem", o.id}, {"novo", idNovo}});

    // The note is made from the row as copied (the origin's number and date).
    const QString observacao = MontaObservacaoNatureza(tr, op.idNatDestino, idNovo);

    // The values the copy takes; an inter-company copy is the same invoice
    // seen from the receiving company.
    QVariant emissao = op.emissao;
    QVariant saida = op.saidaEntrada;
    QVariant numero;
    QVariant nossoPedido = op.serieOrigem + QLatin1Char(' ') + op.numeroOrigem;
    QVariant chave;
    if (!op.naoCopiarReferencia) {
        const QString anterior = FcChaveAcessoNfAnterior(tr, o.id, op.idNatDestino);
        if (!anterior.isEmpty())
            chave = anterior;
    } else {
        nossoPedido = QVariant();
    }
    QVariant serie;
    if (destino.existe)
        serie = destino.serie;
    if (entreEmpresas) {
        serie = o.serie;
        numero = o.numero.isEmpty() ? QVariant() : QVariant(o.numero.toInt());
        emissao = o.dtEmissao.isValid() ? QVariant(o.dtEmissao) : QVariant();
        saida = o.dtSaidaEntrada.isValid() ? QVariant(o.dtSaidaEntrada) : QVariant();
        chave = dadosEntreEmpresas.chave.isEmpty() ? QVariant() : QVariant(dadosEntreEmpresas.chave);
    }

    QStringList sets{QStringLiteral("id_nat_operacao = :nat"),
                     QStringLiteral("dt_emissao = :emissao"),
                     QStringLiteral("dt_saida_entrada = :saida"),
                     QStringLiteral("nr_nota_fiscal = :numero"),
                     QStringLiteral("ds_nosso_pedido = :nosso"),
                     QStringLiteral("st_devolvido = 'N'"),
                     QStringLiteral("st_calc_comissao = 'N'"),
                     QStringLiteral("st_calc_estorno = 'N'"),
                     QStringLiteral("st_estornar_comissao = 'N'"),
                     QStringLiteral("cd_chave_acesso_nfe = :chave"),
                     QStringLiteral("id_nf_comercio_origem = :origem"),
                     QStringLiteral("tx_obs_nf = :obs"),
                     QStringLiteral("st_ref_nfe_antecipacao_pagto = 'N'"),
                     // the copy itself was never copied
                     QStringLiteral("dh_duplicado = null"),
                     QStringLiteral("dt_doc_gerado = null"),
                     QStringLiteral("id_doc_duplica1 = null")};
    Params p{{"id", idNovo},
             {"nat", op.idNatDestino},
             {"emissao", emissao},
             {"saida", saida},
             {"numero", numero},
             {"nosso", nossoPedido},
             {"chave", chave},
             {"origem", op.naoCriarVinculo ? QVariant() : QVariant(o.id)},
             {"obs", QVariant(observacao)}};
    // A copy is a new document without a number: open, whatever the
    // origin's situation; the inter-company copy is the same invoice and
    // keeps it.
    if (!entreEmpresas)
        sets << QStringLiteral("id_st_nf = 1")
             // an open document was never cancelled, whatever its origin was
             << QStringLiteral("dh_cancel_nfe = null");
    if (destino.existe || entreEmpresas) {
        sets << QStringLiteral("ds_serie_nf = :serie");
        p.emplace_back(QStringLiteral("serie"), serie);
    }
    if (destino.existe) {
        sets << QStringLiteral("id_tp_mov_estoque = :mov");
        p.emplace_back(QStringLiteral("mov"), destino.idTpMovEstoque);
    }
    if (op.naoCopiarReferencia)
        sets << QStringLiteral("ds_pedido_cliente = null") << QStringLiteral("id_atualiza_kit = null");
    if (op.integridade)
        sets << QStringLiteral("st_verificar_integridade_doc = 'S'");
    // The return text, or the origin's own text when the type copies it.
    if (destino.retorno || destino.devolucao || destino.copiarTextoInformacao) {
        sets << QStringLiteral("tx_informacao_impressao = :info");
        p.emplace_back(QStringLiteral("info"), destino.copiarTextoInformacao ? o.informacaoImpressao : textoImpressao);
    }
    if (entreEmpresas) {
        sets << QStringLiteral("id_empresa = :empresa") << QStringLiteral("id_destinatario_remetente = :destinatario")
             << QStringLiteral("id_end_faturamento = :endereco");
        p.emplace_back(QStringLiteral("empresa"), o.idDestinatario);
        p.emplace_back(QStringLiteral("destinatario"), o.idEmpresa);
        p.emplace_back(QStringLiteral("endereco"), dadosEntreEmpresas.idEndFaturamento > 0
                                                       ? QVariant(dadosEntreEmpresas.idEndFaturamento)
                                                       : QVariant());
    }
    exec(tr, QStringLiteral("update mov_nf_comercio set ") + sets.join(QStringLiteral(", "))
                 + QStringLiteral(" where id_nf_comercio = :id"),
         p);
    QString fase;
    AtualizaFaseDocumento(-145, op.idNatDestino, idNovo, fase, tr);
    return idNovo;
}

// Every line of one table of the origin copied in one statement, keys from
// the table's generator in the origin's order (what DUPLICA_NF_COMERCIO_ITEM
// and its sisters do row by row).
void copiaLinhas(Transaction& tr, const QString& tabela, const QString& chave, const QString& gerador, int idOrigem,
                 int idNovo)
{
    exec(tr, QStringLiteral("execute procedure DUPLICA_LINHAS_NF_COMERCIO(:tabela, :chave, :gerador, :origem, :novo)"),
         {{"tabela", tabela}, {"chave", chave}, {"gerador", gerador}, {"origem", idOrigem}, {"novo", idNovo}});
}

}  // namespace

void ComissoesOrigemCopia(Transaction& tr, int idOrigem)
{
    const OrigemCopia o = leOrigemCopia(tr, idOrigem);
    comissoesOrigem(tr, o, leNaturezaCopia(tr, o.idNat));
}

OpcoesLista NaturezasCopia(Transaction& tr, bool porCodigo)
{
    return LeOpcoes(tr, porCodigo ? QStringLiteral("select id_nat_operacao, cd_interno from tab_nat_operacao"
                                                   " order by cd_interno, id_nat_operacao")
                                   : QStringLiteral("select id_nat_operacao, nm_natureza_interno from tab_nat_operacao"
                                                   " order by nm_natureza_interno, id_nat_operacao"));
}

// --- pieces --------------------------------------------------------------------------------------------

QString FcChaveAcessoNfAnterior(Transaction& tr, int idNf, int idNatDestino)
{
    const int finalidade = scalarOr<int>(
        tr, QStringLiteral("select id_finalidade_nfe from tab_nat_operacao where id_nat_operacao = :id"),
        {{"id", idNatDestino}}, 0);
    if (finalidade != kFinalidadeComplementarCopia && finalidade != kFinalidadeDevolucaoCopia)
        return QString();
    QString chave = scalarOr<QString>(tr,
                                      QStringLiteral("select first 1 cd_chave_acesso_nfe from mov_nfe"
                                                     " where id_nf_comercio = :id order by id_nfe desc"),
                                      {{"id", idNf}}, QString());
    if (chave.trimmed().isEmpty())
        chave = scalarOr<QString>(
            tr, QStringLiteral("select cd_chave_acesso_nfe from mov_nf_comercio where id_nf_comercio = :id"),
            {{"id", idNf}}, QString());
    chave = chave.trimmed();
    // A key stored with the three-letter prefix gives its 44 digits.
    if (!chave.isEmpty() && !chave.at(0).isDigit())
        chave = chave.mid(3);
    return chave;
}

QString MontaObservacaoNatureza(Transaction& tr, int idNatOperacao, int idNfComercio)
{
    const QString modelo =
        scalarOr<QString>(tr, QStringLiteral("select tx_observacoes from tab_nat_operacao where id_nat_operacao = :id"),
                          {{"id", idNatOperacao}}, QString())
            .trimmed();
    const Rows r = firstRow(
        tr, QStringLiteral("select nr_nota_fiscal, dt_emissao, tx_obs_nf from mov_nf_comercio where id_nf_comercio = :id"),
        {{"id", idNfComercio}});
    const QString obs = r.eof() ? QString() : r["tx_obs_nf"].asString().trimmed();
    if (modelo.isEmpty())
        return obs;
    const QString numero = r.eof() || r["nr_nota_fiscal"].isNull() ? QString() : r["nr_nota_fiscal"].asString().trimmed();
    const QString data = r.eof() || r["dt_emissao"].isNull()
                             ? QString()
                             : r["dt_emissao"].asDate().toString(QStringLiteral("dd/MM/yyyy"));
    QString preenchido = modelo;
    preenchido.replace(QRegularExpression(QStringLiteral("<no_documento>"), QRegularExpression::CaseInsensitiveOption),
                       numero);
    preenchido.replace(QRegularExpression(QStringLiteral("<dt_emissao>"), QRegularExpression::CaseInsensitiveOption),
                       data);
    return (obs.isEmpty() ? preenchido : obs + QStringLiteral("; ") + preenchido).trimmed();
}

bool NaturezasDeRetorno(Transaction& tr, int idNatOrigem, int idNatDestino)
{
    const NaturezaCopia origem = leNaturezaCopia(tr, idNatOrigem);
    const NaturezaCopia destino = leNaturezaCopia(tr, idNatDestino);
    return (origem.retorno || origem.devolucao) && (destino.retorno || destino.devolucao);
}

bool VerificaComplementarReferenciada(Transaction& tr, int idNatOrigem, int idNatDestino)
{
    const NaturezaCopia origem = leNaturezaCopia(tr, idNatOrigem);
    const NaturezaCopia destino = leNaturezaCopia(tr, idNatDestino);
    return origem.modeloDocFiscal == 55 && origem.finalidadeNFe == kFinalidadeComplementarCopia
           && destino.finalidadeNFe == kFinalidadeComplementarCopia;
}

// --- the preparation ---------------------------------------------------------------------------------

PreparacaoCopia PreparaCopiaDocumento(Transaction& tr, int idNfComercio, const QDate& hoje)
{
    const Rows d = firstRow(tr,
                            QStringLiteral("select mc.id_nat_operacao, mc.id_st_nf, mc.dh_duplicado, mc.id_doc_duplica1,"
                                           " mc.dt_emissao, mc.dt_saida_entrada, mc.ds_serie_nf, mc.nr_nota_fiscal,"
                                           " mc.id_destinatario_remetente, p.id_nat_operacao as nat_pessoa,"
                                           " n.id_nat_oper_dup, n.id_nat_oper_dup_2, n.st_composicao_dup,"
                                           " n.st_verificar_integridade_doc, n.st_nao_duplicar_parcelas,"
                                           " n.st_duplicar_sem_confirmacao, n.st_imprimir_apos_duplicar,"
                                           " n.st_operacao_entre_empresas, n.st_incluir_saldo_produto"
                                           " from mov_nf_comercio mc"
                                           " left join tab_nat_operacao n on (n.id_nat_operacao = mc.id_nat_operacao)"
                                           " left join cad_pessoa p on (p.id_pessoa = mc.id_destinatario_remetente)"
                                           " where mc.id_nf_comercio = :id"),
                            {{"id", idNfComercio}});
    if (d.eof())
        throw std::runtime_error("commercial operation to copy not found");
    PreparacaoCopia p;
    const bool entreEmpresas = d["st_operacao_entre_empresas"].asString() == kSimCopia;
    if (entreEmpresas)
        ValidaDestinatarioNossaEmpresa(d["id_destinatario_remetente"].asInteger());
    p.automatico = d["st_duplicar_sem_confirmacao"].asString() == kSimCopia;
    p.imprimirAposCopiar = d["st_imprimir_apos_duplicar"].asString() == kSimCopia;
    p.composicao = d["st_composicao_dup"].asString() == kSimCopia;
    p.integridade = d["st_verificar_integridade_doc"].asString() == kSimCopia;
    // The installments are copied only when the user ticks it: a copy made
    // with the dialog as it opens gets its own installments from its plan,
    // never the origin's settled ones. The type's flag can only keep it off.
    p.copiarParcelas = false;

    // The suggested type: the second suggestion once copied, the first one
    // before, then the recipient's own type, then the document's.
    const bool copiado = !d["dh_duplicado"].isNull();
    const int dup2 = d["id_nat_oper_dup_2"].asInteger();
    if (copiado && dup2 > 0) {
        if (d["id_doc_duplica1"].asInteger() == 0
            && scalarOr<QString>(tr, QStringLiteral("select first 1 st_verifica_impressao1 from tab_parametro"), {},
                                 QString())
                   == kSimCopia)
            platform::ui::refuse(QStringLiteral("Não permite gerar o documento com a segunda sugestão de natureza de"
                                                " operação sem que o documento da primeira sugestão esteja impresso."));
        p.idNatSugerida = dup2;
        p.segundaSugestao = true;
    } else if (!copiado) {
        p.idNatSugerida = d["id_nat_oper_dup"].asInteger();
    }
    if (p.idNatSugerida <= 0)
        p.idNatSugerida = d["nat_pessoa"].asInteger();
    if (p.idNatSugerida <= 0)
        p.idNatSugerida = d["id_nat_operacao"].asInteger();

    // An inter-company copy is the same invoice seen from the receiving
    // company, on the origin's dates; any other copy is a new document of today.
    if (entreEmpresas) {
        p.emissao = dataOuNulaCopia(d["dt_emissao"]);
        p.saidaEntrada = dataOuNulaCopia(d["dt_saida_entrada"]);
    } else {
        p.emissao = hoje;
        p.saidaEntrada = hoje;
    }
    p.serie = d["ds_serie_nf"].asString();
    p.numero = d["nr_nota_fiscal"].isNull() ? QString() : d["nr_nota_fiscal"].asString();

    if (!p.segundaSugestao) {
        const auto quando = platform::db::scalar<QDateTime>(
            tr,
            QStringLiteral("select max(dh_log_evento) from mov_log_controle"
                           " where id_log_registro = :id and id_log_evento = 10"),
            {{"id", idNfComercio}});
        if (quando)
            p.avisoJaCopiado = QStringLiteral("ATENÇÃO: Este documento já foi copiado em ")
                               + quando->toString(QStringLiteral("dd/MM/yyyy hh:mm"));
    }
    p.incluirSaldoProduto = d["st_incluir_saldo_produto"].asString() == kSimCopia;
    return p;
}

// --- the copy ----------------------------------------------------------------------------------------

int CopiaDocumento(int idOrigem, const OpcoesCopiaDocumento& opcoes, const std::function<void()>& passo)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    const int idNovo = CopiaDocumento(tr, idOrigem, opcoes, passo);
    tr.commit();
    return idNovo;
}

int CopiaDocumento(Transaction& tr, int idOrigem, const OpcoesCopiaDocumento& op, const std::function<void()>& passo)
{
    const OrigemCopia o = leOrigemCopia(tr, idOrigem);
    const NaturezaCopia natOrigem = leNaturezaCopia(tr, o.idNat);
    const NaturezaCopia destino = leNaturezaCopia(tr, op.idNatDestino);

    // The refusals come before anything is written.
    if (op.integridade && o.idStNf == 1)
        platform::ui::refuse(QStringLiteral("Não Permite verificar a integridade do documento aberto."));
    if (natOrigem.modeloDocFiscal == 55 && natOrigem.finalidadeNFe == kFinalidadeComplementarCopia
        && destino.finalidadeNFe == kFinalidadeComplementarCopia)
        platform::ui::refuse(
            QStringLiteral("Não é permitido uma NF-e Complementar referenciar uma outra NF-e Complementar."));
    if (o.duplicado && op.incluirSaldoProduto)
        platform::ui::showWarning(QStringLiteral("ATENÇÃO: Serão incluídos neste documento apenas os produtos que"
                                                 " faltaram nos documentos já gerados anteriormente a partir deste"
                                                 " documento."));
    const bool entreEmpresas = NaturezaEntreEmpresas(o.idNat) == kSimCopia;
    DadosOrigemEntreEmpresas dadosEntreEmpresas;
    if (entreEmpresas) {
        ValidaDestinatarioNossaEmpresa(o.idDestinatario);
        dadosEntreEmpresas = CarregaDadosOrigem(tr, o);
    }
    passoCopia(passo);

    // The link date: a return of a return keeps the first origin's date.
    const bool retornos = (natOrigem.retorno || natOrigem.devolucao) && (destino.retorno || destino.devolucao);
    const QDate dataVinculo = retornos && o.dtDocOrigem.isValid() ? o.dtDocOrigem : o.dtEmissao;
    const int idDocumentoOrigem = op.naoCriarVinculo ? 0 : o.id;

    // The origin's marks.
    const bool retornaMercadoria = destino.retorno || destino.devolucao;
    const QString textoImpressao = retornaMercadoria ? textoRetornoCopia(o, destino) : QString();
    marcaOrigem(tr, o, op, retornaMercadoria, op.copiarParcelas && destino.financeiro);
    passoCopia(passo);
    comissoesOrigem(tr, o, natOrigem);
    passoCopia(passo);

    // The new operation.
    const int idNovo = CopiaCabecalho(tr, o, op, destino, entreEmpresas, dadosEntreEmpresas, textoImpressao);
    const QString resumo = ResumoDocumento(o.id);
    if (retornaMercadoria)
        gravaEventoCopia(tr, 6, o.id, op.usuario, resumo);
    gravaEventoCopia(tr, 10, o.id, op.usuario, resumo);
    gravaEventoCopia(tr, 1, idNovo, op.usuario, resumo);
    passoCopia(passo);

    if (!op.composicao) {
        const bool semModelo = destino.idModeloDoc < 1;
        if (semModelo || destino.qtMaxItem > 0) {
            copiaLinhas(tr, QStringLiteral("MOV_NF_COMERCIO_ITEM"), QStringLiteral("ID_NF_COMERCIO_ITEM"),
                        QStringLiteral("GEN_MOV_NF_COMERCIO_ITEM_ID"), o.id, idNovo);
            if (op.naoCopiarReferencia)
                exec(tr,
                     QStringLiteral("update mov_nf_comercio_item set ds_pedido_cliente = null,"
                                    " no_item_pedido_cliente = null where id_nf_comercio = :id"),
                     {{"id", idNovo}});
        }
        if (semModelo || destino.qtMaxServico > 0)
            copiaLinhas(tr, QStringLiteral("MOV_NF_COMERCIO_SERVICO"), QStringLiteral("ID_NF_COMERCIO_SERVICO"),
                        QStringLiteral("GEN_MOV_NF_COMERCIO_SERVICO_ID"), o.id, idNovo);
    }
    passoCopia(passo);

    if (op.copiarParcelas && destino.financeiro) {
        CopiaParcelasEntrada e;
        e.idOrigem = o.id;
        e.idNovo = idNovo;
        e.idNatDestino = op.idNatDestino;
        e.emissaoCopia = op.emissao;
        e.emissaoOrigem = o.dtEmissao;
        e.atualizaVencimento = op.atualizaVencimento;
        e.cancelarPendencia = op.cancelarPendencia;
        e.entreEmpresas = entreEmpresas;
        e.idEmpresaOrigem = o.idEmpresa;
        e.idDestinatarioOrigem = o.idDestinatario;
        CopiaParcelas(tr, e);
    }
    passoCopia(passo);

    copiaLinhas(tr, QStringLiteral("MOV_NF_COMERCIO_SERIE"), QStringLiteral("ID_NF_COMERCIO_SERIE"),
                QStringLiteral("GEN_MOV_NF_COMERCIO_SERIE_ID"), o.id, idNovo);
    copiaLinhas(tr, QStringLiteral("MOV_NF_COMERCIO_DESPESA"), QStringLiteral("ID_NF_COMERCIO_DESPESA"),
                QStringLiteral("GEN_MOV_NF_COMERCIO_DESPESA_ID"), o.id, idNovo);
    passoCopia(passo);

    if (!op.naoCriarVinculo)
        exec(tr,
             QStringLiteral("update mov_nf_comercio set dt_doc_origem = :data, id_doc_origem = :origem"
                            " where id_nf_comercio = :id"),
             {{"data", dataVinculo.isValid() ? QVariant(dataVinculo) : QVariant()}, {"origem", o.id}, {"id", idNovo}});
    const int conta = scalarOr<int>(
        tr, QStringLiteral("select id_conta_outras from tab_plano_pagto where id_plano_pagto = :id"),
        {{"id", o.idPlanoPagto}}, 0);
    if (conta != 0)
        exec(tr, QStringLiteral("update mov_nf_comercio set id_conta = :conta where id_nf_comercio = :id"),
             {{"conta", conta}, {"id", idNovo}});
    passoCopia(passo);

    // The adjustments.
    ConverteValoresMonetarios(tr, idNovo, op.fator);
    passoCopia(passo);
    if (op.composicao)
        GeraItensComposicao(tr, o.id, idNovo);
    else if (!natOrigem.tributaIPI && destino.tributaIPI)
        RetiraIPIPrecosUnitarios(tr, idNovo);
    passoCopia(passo);
    AtualizaDataPrevistaItens(idNovo, op.emissao, tr);
    passoCopia(passo);
    // The copy's type decides; an unlinked complementary copy still names
    // the operation it was made from.
    if (destino.finalidadeNFe == kFinalidadeComplementarCopia)
        AjustaNFeComplementar(tr, idNovo, o.id);
    passoCopia(passo);
    if (op.incluirSaldoProduto)
        AjustaSaldoProdutos(tr, idNovo, idDocumentoOrigem);
    if (op.usarProdutoSubstituto)
        TrocaProdutoSubstituto(tr, idNovo);
    passoCopia(passo);
    return idNovo;
}

// --- the integrity control ---------------------------------------------------------------------------

void VerificaIntegridadeDocumentosGerados(Transaction& tr, int idNfComercio)
{
    const Rows d = firstRow(tr,
                            QStringLiteral("select dh_duplicado, st_verificar_integridade_doc, id_nf_comercio_origem"
                                           " from mov_nf_comercio where id_nf_comercio = :id"),
                            {{"id", idNfComercio}});
    if (d.eof())
        return;
    if (!d["dh_duplicado"].isNull()) {
        std::vector<int> copias;
        for (Rows r = open(tr,
                           QStringLiteral("select id_nf_comercio from mov_nf_comercio where id_nf_comercio_origem = :id"
                                          " and st_verificar_integridade_doc = 'S' order by id_nf_comercio"),
                           {{"id", idNfComercio}});
             !r.eof(); r.next())
            copias.push_back(r[0].asInteger());
        for (int copia : copias)
            ComparaDocumentoIntegridade(tr, idNfComercio, copia);
    }
    if (d["st_verificar_integridade_doc"].asString() == kSimCopia) {
        const int origem = d["id_nf_comercio_origem"].asInteger();
        if (origem == 0)
            platform::ui::refuse(QStringLiteral("Não foi encontrado o documento de origem deste documento."));
        if (platform::db::exists(tr, QStringLiteral("select 1 from mov_nf_comercio where id_nf_comercio = :id"),
                                 {{"id", origem}}))
            ComparaDocumentoIntegridade(tr, idNfComercio, origem);
    }
}

void ComparaDocumentoIntegridade(Transaction& tr, int idNfComercio, int idOutro)
{
    // Both headers and both total quantities in one statement.
    const Rows r = firstRow(
        tr,
        QStringLiteral("select o.dt_emissao, o.ds_serie_nf, o.nr_nota_fiscal,"
                       " iif(o.id_empresa is not distinct from d.id_empresa, 0, 1) as empresa,"
                       " iif(o.id_vendedor is not distinct from d.id_vendedor, 0, 1) as vendedor,"
                       " iif(o.id_destinatario_remetente is not distinct from d.id_destinatario_remetente, 0, 1)"
                       "   as destinatario,"
                       " coalesce((select sum(i.qt_produto) from mov_nf_comercio_item i"
                       "   where i.id_nf_comercio = d.id_nf_comercio), 0) as qt_documento,"
                       " coalesce((select sum(i.qt_produto) from mov_nf_comercio_item i"
                       "   where i.id_nf_comercio = o.id_nf_comercio), 0) as qt_outro"
                       " from mov_nf_comercio o, mov_nf_comercio d"
                       " where o.id_nf_comercio = :outro and d.id_nf_comercio = :doc"),
        {{"outro", idOutro}, {"doc", idNfComercio}});
    if (r.eof())
        return;
    const QString rotulo =
        QStringLiteral("Emissão : ")
        + (r["dt_emissao"].isNull() ? QString() : r["dt_emissao"].asDate().toString(QStringLiteral("dd/MM/yyyy")))
        + QStringLiteral(" Série : ") + r["ds_serie_nf"].asString() + QStringLiteral(" Nº: ")
        + (r["nr_nota_fiscal"].isNull() ? QString() : r["nr_nota_fiscal"].asString());
    bool divergente = false;
    auto avisa = [&](const QString& texto) {
        platform::ui::showWarning(texto + rotulo);
        divergente = true;
    };
    if (r["empresa"].asInteger() != 0)
        avisa(QStringLiteral("A Nossa Zodurad esta divergente do documento "));
    if (r["vendedor"].asInteger() != 0)
        avisa(QStringLiteral("O Vendedor esta divergente do documento "));
    if (r["destinatario"].asInteger() != 0)
        avisa(QStringLiteral("O Destinatário/Remetente esta divergente do documento "));
    if (r["qt_documento"].asDecimal() != r["qt_outro"].asDecimal())
        avisa(QStringLiteral("A quantidade Geral dos produtos deste documento esta divergente do documento "));

    // Each product of the other document against this one's, in one statement.
    for (Rows p = open(tr,
                       QStringLiteral("select o.id_produto, cp.cd_produto, o.qtde, coalesce(d.qtde, 0) as qtde_documento"
                                      " from (select id_produto, sum(qt_produto) as qtde from mov_nf_comercio_item"
                                      "        where id_nf_comercio = :outro group by id_produto) o"
                                      " inner join cad_produto cp on (cp.id_produto = o.id_produto)"
                                      " left join (select id_produto, sum(qt_produto) as qtde from mov_nf_comercio_item"
                                      "        where id_nf_comercio = :doc group by id_produto) d"
                                      "   on (d.id_produto = o.id_produto)"
                                      " order by o.id_produto"),
                       {{"outro", idOutro}, {"doc", idNfComercio}});
         !p.eof(); p.next())
        if (p["qtde"].asDecimal() != p["qtde_documento"].asDecimal())
            avisa(QStringLiteral("A quantidade do Produto: ") + p["cd_produto"].asString()
                  + QStringLiteral(" deste documento esta divergente do documento "));
    if (divergente)
        throw platform::SilentAbort();
}

bool AlteraIntegridadeDocumento(int idNfComercio, int usuario)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    // A document never switched (no flag) reads as off, as the form shows it.
    const bool ligado =
        scalarOr<QString>(tr,
                          QStringLiteral("select st_verificar_integridade_doc from mov_nf_comercio"
                                         " where id_nf_comercio = :id"),
                          {{"id", idNfComercio}}, QString())
        != kSimCopia;
    exec(tr, QStringLiteral("update mov_nf_comercio set st_verificar_integridade_doc = :st where id_nf_comercio = :id"),
         {{"st", ligado ? kSimCopia : QStringLiteral("N")}, {"id", idNfComercio}});
    gravaEventoCopia(tr, ligado ? 14 : 15, idNfComercio, usuario, ResumoDocumento(idNfComercio));
    tr.commit();
    return ligado;
}

}  // namespace commercial
