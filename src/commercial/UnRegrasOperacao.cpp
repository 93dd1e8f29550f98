#include "commercial/UnRegrasOperacao.h"
#include "commercial/UnTarefasOperacao.h"
#include "platform/core/DecimalVariant.h"
#include "platform/db/Campos.h"
#include "platform/db/Sql.h"

#include "commercial/UnEstoquePrevisto.h"
#include "commercial/UnItensOperacao.h"
#include "commercial/UnManutencaoOperacao.h"
#include "commercial/UnResumoRegistro.h"
#include "finance/UnParcelasPlano.h"
#include "fiscal/UnMotorFiscal.h"
#include "platform/core/Abort.h"
#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "platform/db/Connection.h"
#include "shared/MainConnection.h"
#include "shared/UnDatas.h"
#include "shared/UnLog.h"
#include "shared/UnNumeros.h"
#include "shared/UnValoresFinanceiro.h"
#include "shared/UnValoresNatureza.h"
#include "shared/UnValoresOperacao.h"
#include "shared/UnValoresPessoa.h"

#include <QDateTime>
#include <QHash>
#include <memory>

using platform::ui::refuse;

using platform::Decimal;
using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Query;
using platform::db::Rows;
using platform::db::Transaction;
using platform::ui::Icon;

namespace commercial {

namespace {

TelaNFComercio* g_telaNFComercio = nullptr;

void poeValor(DataSet& ds, const char* campo, Decimal v) { poe(ds, campo, QVariant::fromValue(v)); }
QVariant antigo(const DataSet& ds, const char* campo) { return ds.oldValue(QString::fromLatin1(campo)); }
bool vazio(const QVariant& v) { return !v.isValid() || v.isNull(); }
Transaction& formularios() { return shared::mainConnection().IBTransaction; }

// Half up to the places, as Arredonda rounds, on the exact amount.
Decimal arredonda(Decimal v, int casas) { return v.rounded(casas); }

QString moeda(Decimal v, const char* mascara) { return platform::formatFloat(v, QString::fromLatin1(mascara)); }

// --- header: new operation --------------------------------------------------

void depoisInserirOperacao(TdmProdutos&, DataSet& ds)
{
    auto& tela = telaNFComercio();
    // 1. parameters are read fresh by the rules below (the readers read the
    // stored row each time).
    tela.iIdNfComercio = 0;
    // 2.
    static const char* const flagsN[] = {
        "ST_COMISSAO_AD2", "ST_COMISSAO_AD3", "ST_COMISSAO_AD4", "ST_COMISSAO_AD5", "ST_CREDITO_FAT", "ST_CREDITO_FAT2",
        "ST_CREDITO_FAT3", "ST_CREDITO_FAT4", "ST_CREDITO_FAT5", "ST_INCLUIR_FRETE_PARC", "CT_CALCULAR_PESO", "CT_GARANTIA",
        "CT_INTERNET", "CT_ESPECIFICACOES_TECNICAS", "CT_MOSTRAR_FOTO", "CT_CUSTO_MARGEM", "CT_MOSTRAR_COMISSAO",
        "ST_OMITIR_VL_SERVICO", "ST_OMITIR_VL_PRODUTO", "ST_OMITIR_COD_FAB", "CT_FRETE", "ST_EMERGENCIA", "ST_INDICACAO",
        "ST_VERIFICACAO", "ST_AGENDAMENTO", "ST_IMPOSTO_ANTEC", "ST_CALC_COMISSAO", "ST_DEVOLVIDO", "ST_MANTER_FRETE",
        "ST_CALC_ESTORNO", "ST_FIXAR_ANTECIPACAO", "ST_REF_NFE_ANTECIPACAO_PAGTO"};
    for (const char* c : flagsN)
        poe(ds, c, QStringLiteral("N"));
    // 3.
    poe(ds, "ID_ST_NF", 1);
    poe(ds, "QT_DIAS_VALIDADE", 10);
    poe(ds, "ID_TP_PAGTO", 0);
    // 4.
    static const char* const zeros[] = {
        "VL_BASE_ICMS", "VL_BASE_ICMS_SUBST", "VL_ICMS", "VL_ICMS_SUBST", "VL_IPI", "VL_PRODUTOS", "VL_SERVICO", "VL_SEGURO",
        "VL_OUT_DESPESAS", "VL_DESCONTO", "VL_FRETE", "VL_TOTAL_NF", "VL_TOT_SERV_MES", "VL_RETENCAO_ISS", "VL_RETENCAO_IR",
        "VL_RETENCAO_PIS", "VL_RETENCAO_COFINS", "VL_RETENCAO_CSLL", "VL_BASE_COMISSAO", "VL_PO_PRODUTO_TOTAL", "PO_COMISSAO",
        "PO_COMISSAO2", "PO_COMISSAO3", "PO_COMISSAO4", "PO_COMISSAO5", "PO_CREDITO_FAT", "PO_CREDITO_FAT2", "PO_CREDITO_FAT3",
        "PO_CREDITO_FAT4", "PO_CREDITO_FAT5"};
    for (const char* c : zeros)
        poeValor(ds, c, Decimal());
    // The emission and exit dates start at the firm's day.
    const QDate hoje = shared::hoje();
    poe(ds, "DT_EMISSAO", hoje);
    poe(ds, "DT_SAIDA_ENTRADA", hoje);
    // 5. to the second
    const QTime agora = shared::agoraEmpresa().time();
    poe(ds, "HR_SOLICITACAO", QTime(agora.hour(), agora.minute(), agora.second()));
    // 6.
    tela.preparaNovaOperacao();
}

// --- header: post -----------------------------------------------------------

bool foraDaJanela(const DataSet& ds, const char* campo)
{
    if (nulo(ds, campo))
        return true;
    const QDate d = ds.fieldByName(QString::fromLatin1(campo)).asDate();
    return d < QDate(1970, 1, 1) || d > QDate(2050, 1, 1);
}

// The phase configured for the event and operation type; 0 when none.
int faseConfigurada(int evento, int idNatOperacao)
{
    return scalarOr<int>(formularios(),
                         QStringLiteral("select maf.id_situacao_orcamento from mov_atualizacao_fase_doc maf "
                                        "where maf.id_nat_operacao = :nat and maf.id_evento_fase = :evento"),
                         {{QStringLiteral("nat"), idNatOperacao}, {QStringLiteral("evento"), evento}}, 0);
}

void antesGravarOperacao(DataSet& ds)
{
    auto& tela = telaNFComercio();
    // A new row whose first save failed to apply is still a new row.
    const bool inserindo = ds.state() == DataSetState::Insert || ds.updateStatus() == platform::db::UpdateStatus::Inserted;
    const int usuario = shared::logUser();
    const int id = inteiro(ds, "ID_NF_COMERCIO");

    // 1. the user's client portfolio
    if (RetornaRestricaoClienteUsuario(usuario) == QLatin1String("S")
        && RetornaVendedorPessoa(inteiro(ds, "ID_DESTINATARIO_REMETENTE")) != RetornaPessoaUsuario(usuario))
        refuse(QStringLiteral("Este cliente não pertence à sua carteira de atendimento. Operação não permitida."), Icon::Error);
    // 2. date window
    if (foraDaJanela(ds, "DT_EMISSAO"))
        refuse(QStringLiteral("Altere a data de Emissão. Deve ser entre 01/01/1970 e 01/01/2050."), Icon::Error);
    if (foraDaJanela(ds, "DT_SAIDA_ENTRADA"))
        refuse(QStringLiteral("Altere a data de Entrada/Saída. Deve ser entre 01/01/1970 e 01/01/2050."), Icon::Error);
    // 3. what the operation type gives the record
    const int natureza = inteiro(ds, "ID_NAT_OPERACAO");
    const Rows tipo = firstRow(formularios(),
                               QStringLiteral("select id_tp_mov_estoque, id_modelo_doc, id_modelo_doc_fiscal, st_financeiro "
                                              "from tab_nat_operacao where id_nat_operacao = :nat"),
                               {{QStringLiteral("nat"), natureza}});
    if (natureza != tela.idNatOperacao) {
        poe(ds, "ID_TP_MOV_ESTOQUE", tipo[0].value());
        poe(ds, "ID_MODELO_DOC", tipo[1].value());
        poe(ds, "ID_MODELO_DOC_FISCAL", tipo[2].value());
        tela.idNatOperacao = natureza;
    }
    poe(ds, "ST_FINANCEIRO", tipo[3].value());
    // 4.
    if (nulo(ds, "DT_SOLICITACAO"))
        poe(ds, "DT_SOLICITACAO", ds.fieldByName(QStringLiteral("DT_EMISSAO")).asDate());
    // 5. (nothing in the save acts on the other documents of the same
    // number; OperacoesMesmoNumero lists them where a screen needs them)
    const QDateTime agora = shared::agoraEmpresa();
    // 6. creation log and phase
    if (inserindo) {
        GravaLogEvento(1, usuario, id, QVariant(), QVariant(), QDateTime(), agora,
                       QStringLiteral("Documento: ") + txt(ds, "DS_SERIE_NF") + QStringLiteral(" - ") + txt(ds, "NR_NOTA_FISCAL")
                           + QStringLiteral(" - ") + QStringLiteral("Emissão: ")
                           + ds.fieldByName(QStringLiteral("DT_EMISSAO")).asDate().toString(QStringLiteral("dd/MM/yyyy"))
                           + QStringLiteral(" - ") + QStringLiteral("Valor: ") + moeda(valor(ds, "VL_TOTAL_NF"), "###,###,##0.00"),
                       QString(), &formularios());
        const int fase = faseConfigurada(-145, natureza);
        if (fase == 0) {
            poe(ds, "ID_SITUACAO_ORCAMENTO", QVariant());
        } else {
            poe(ds, "ID_SITUACAO_ORCAMENTO", fase);
            poe(ds, "DT_SITUACAO_ORCAMENTO", shared::hoje());
            GravaLogMudancaFase(13, fase, 0, id, &formularios());
        }
    }
    // 7. edit log
    if (!inserindo && tela.bLogAlteracao)
        GravaLogEvento(2, usuario, id, QVariant(), QVariant(), QDateTime(), agora, ResumoDocumento(id), QString(), &formularios());
    // 8. amounts never empty
    static const char* const valores[] = {"VL_BASE_ICMS", "VL_ICMS", "VL_BASE_ICMS_SUBST", "VL_ICMS_SUBST", "VL_FRETE", "VL_SEGURO",
                                          "VL_OUT_DESPESAS", "VL_SERVICO", "VL_PRODUTOS", "VL_IPI", "VL_DESCONTO", "VL_TOTAL_NF"};
    for (const char* c : valores)
        if (nulo(ds, c))
            poeValor(ds, c, Decimal());
    // 9. changes of single fields of a stored operation
    if (!inserindo) {
        struct Campo {
            int evento;
            const char* coluna;
        };
        static const Campo campos[] = {{58, "ID_DESTINATARIO_REMETENTE"}, {59, "ID_NAT_OPERACAO"}, {60, "ID_VENDEDOR"},
                                       {61, "ID_EMPRESA"}, {62, "ID_TRANSPORTADORA"}, {63, "ID_TP_FRETE"},
                                       {65, "ID_TP_MOV_ESTOQUE"}, {66, "ID_PLANO_PAGTO"}, {67, "ID_TP_PAGTO"},
                                       {68, "ID_CONTA"}};
        for (const Campo& c : campos) {
            const QVariant antes = antigo(ds, c.coluna);
            const QVariant depois = ds.fieldValue(QString::fromLatin1(c.coluna));
            if (vazio(antes) == vazio(depois) && (vazio(antes) || antes.toLongLong() == depois.toLongLong()))
                continue;
            GravaLogEvento(c.evento, usuario, id, antes, depois, agora, agora, QString(), QString(), &formularios());
        }
        const QVariant totalAntes = antigo(ds, "VL_TOTAL_NF");
        if (!vazio(totalAntes)) {
            const Decimal antes = platform::amountOf(totalAntes);
            const Decimal depois = valor(ds, "VL_TOTAL_NF");
            if (antes != depois)
                GravaLogEvento(64, usuario, id, QVariant(), QVariant(), agora, agora, QString(),
                               QStringLiteral("Valor Total alterado de: ") + moeda(antes, "###,###,#0.00")
                                   + QStringLiteral(" para : ") + moeda(depois, "###,###,#0.00"),
                               &formularios());
        }
    }
}

bool entraOuSai(const QVariant& antes, int agora, int situacao)
{
    const int anterior = vazio(antes) ? 0 : antes.toInt();
    return (anterior != situacao && agora == situacao) || (anterior == situacao && agora != situacao);
}

void depoisGravarOperacao(DataSet& ds)
{
    // 1. the row reaches the database; the save commits it
    ds.applyUpdates();
    const int id = inteiro(ds, "ID_NF_COMERCIO");
    // 2. forecast stock when the document enters or leaves 3 or 5, or its
    // returned mark changes
    const int situacao = inteiro(ds, "ID_ST_NF");
    const QVariant situacaoAntes = antigo(ds, "ID_ST_NF");
    if (entraOuSai(situacaoAntes, situacao, 3) || entraOuSai(situacaoAntes, situacao, 5)
        || antigo(ds, "ST_DEVOLVIDO").toString() != txt(ds, "ST_DEVOLVIDO"))
        AtualizaEstoquePrevistoDocumento(id);
    // 3. items re-dated from a new issue date
    const QVariant emissaoAntes = antigo(ds, "DT_EMISSAO");
    const QDate emissao = ds.fieldByName(QStringLiteral("DT_EMISSAO")).asDate();
    if (commercial::ControlaEstoquePrevisto(formularios())
        && (vazio(emissaoAntes) || emissaoAntes.toDate() != emissao))
        AtualizaDataPrevistaItens(id, emissao);
}

// --- header: delete ---------------------------------------------------------

void antesExcluirOperacao(DataSet& ds);

// Tasks, the origin's phase and storage documents of a deleted or archived
// operation, on IBTransaction (the caller's unit of work).
void efeitosExclusao(int id, int natureza, int origem)
{
    ExcluiTarefasDocumento(formularios(), id);
    if (origem != 0) {
        QString fase;
        AtualizaFaseDocumento(-157, natureza, origem, fase, formularios());
    }
    exec(formularios(),
         QStringLiteral("delete from mov_armazena_pro where id_armazena in "
                        "(select id_armazena from mov_armazena where id_nf_comercio = :id)"),
         {{QStringLiteral("id"), id}});
    exec(formularios(), QStringLiteral("delete from mov_armazena where id_nf_comercio = :id"), {{QStringLiteral("id"), id}});
}

// The rows that make up a deleted operation: its lines (their IBS/CBS rows go
// by the database's key), serial numbers, services, expenses, participants
// and open installments (a paid one refuses the delete; their cost-centre
// split goes by the database's key). Run after the header's delete, whose
// trigger has already taken the lines out of the stock marks.
void excluiLinhasOperacao(int id)
{
    for (const char* tabela : {"MOV_NF_COMERCIO_ITEM", "MOV_NF_COMERCIO_SERIE", "MOV_NF_COMERCIO_SERVICO",
                               "MOV_NF_COMERCIO_DESPESA", "MOV_PARTICIPA_NF", "MOV_FINANCEIRO"})
        exec(formularios(), QStringLiteral("delete from %1 where id_nf_comercio = :id").arg(QLatin1String(tabela)),
             {{QStringLiteral("id"), id}});
}

// A document being edited is kept as situation 7 instead of deleted: its
// side effects and the archived row are one unit of work.
void arquivaOperacao(DataSet& ds)
{
    auto& tela = telaNFComercio();
    auto& tr = formularios();
    const int id = inteiro(ds, "ID_NF_COMERCIO");
    platform::db::UnitOfWork unidade(tr, {&ds});
    efeitosExclusao(id, inteiro(ds, "ID_NAT_OPERACAO"), inteiro(ds, "ID_NF_COMERCIO_ORIGEM"));
    finance::AlteraTipoMovimentoProdutoParcela(id);
    ds.refreshRecord();  // the header's new movement type, also what its post matches
    ds.edit();
    poe(ds, "ID_ST_NF", 7);
    if (NaturezaExportaTralvena(inteiro(ds, "ID_NAT_OPERACAO")))
        poe(ds, "ST_ENVIAR_TRALVENA", QStringLiteral("S"));
    tela.StatusBotoes(7);
    ds.post();
    ds.applyUpdates();
    unidade.commit();
}

void antesExcluirOperacao(DataSet& ds)
{
    auto& tela = telaNFComercio();
    const int id = inteiro(ds, "ID_NF_COMERCIO");
    const QString titulo = QStringLiteral("Aviso do sistema");
    // 1.
    const int situacao = inteiro(ds, "ID_ST_NF");
    if (situacao != 1 && situacao != 6)
        refuse(QStringLiteral("A exclusão é permitda apenas para documentos com as situações ABERTO ou EM EDIÇÃO"), Icon::Warning,
               titulo);
    // 2.
    if (RetornaIdArmazenagem(id) != 0)
        refuse(QStringLiteral("Exclusão não permitida porque existe um Doc Armazenagem vinculado a esta operação. Se necessário, "
                              "utilize o botão Excluir Doc Armazenagem da aba 9 Controle."),
               Icon::Warning, titulo);
    // 3. paid installments
    tela.iIdNfComercio = id;
    tela.bDuplicatasBaixadas = ContaParcelasBaixadas(id) > 0;
    // 4.
    if (!nulo(ds, "ID_COMISSAO_GERADA") && inteiro(ds, "ID_COMISSAO_GERADA") != 0)
        refuse(QStringLiteral("03-Alteração / Exclusão não permitida, pois já foi\rgerada comissão deste documento.\rN° Protocolo: ")
                   + txt(ds, "ID_COMISSAO_GERADA") + QStringLiteral("\r")
                   + QStringLiteral("Se for necessário utilize o botão Cancelar Pagamento da Comissão"),
               Icon::Warning);
    // 5.
    if (tela.bDuplicatasBaixadas)
        refuse(QStringLiteral("Este Documento não pode ser excluido\r    pois existem parcelas baixadas"), Icon::Error);
    // 9. a document being edited is archived, not deleted
    if (situacao == 6) {
        arquivaOperacao(ds);
        throw platform::SilentAbort{};
    }
}

// --- header: calculated fields ---------------------------------------------

void calculaOperacao(DataSet& ds)
{
    auto& tela = telaNFComercio();
    auto poeCalc = [&](const char* campo, Decimal v) { poeValor(ds, campo, v); };
    // 1-2. commissions
    Decimal vendedor, c[4], total, poTotal, produtos;
    if (tela.stcomissao == QLatin1String("S")) {
        int modo = 0;
        if (!nulo(ds, "ID_NAT_OPERACAO"))
            modo = scalarOr<int>(formularios(),
                                 QStringLiteral("select id_sugerir_comissao from tab_nat_operacao where id_nat_operacao = :nat"),
                                 {{QStringLiteral("nat"), inteiro(ds, "ID_NAT_OPERACAO")}}, 0);
        const bool resultado = modo == 5;
        const Decimal taxa = arredonda(valor(ds, "PO_COMISSAO"), 2);
        vendedor = resultado ? arredonda(valor(ds, "VL_RESULTADO_VENDA") * taxa / Decimal::fromInt64(100), 2)
                             : arredonda(taxa * valor(ds, "VL_BASE_COMISSAO") / Decimal::fromInt64(100), 2);
        Decimal base;
        if (!nulo(ds, "ID_NF_COMERCIO"))
            base = resultado ? valor(ds, "VL_RESULTADO_VENDA")
                   : txt(ds, "TP_BASE_COMISSAO_OUTROS") == QLatin1String("C") ? valor(ds, "VL_COMISSAO")
                                                                              : valor(ds, "VL_BASE_COMISSAO");
        if (base > Decimal()) {
            static const char* const taxas[] = {"PO_COMISSAO2", "PO_COMISSAO3", "PO_COMISSAO4", "PO_COMISSAO5"};
            for (int i = 0; i < 4; ++i)
                c[i] = shared::proportionRoundedHalfUp(base, valor(ds, taxas[i]), Decimal::fromInt64(100), 4);
        } else {
            vendedor = Decimal();
        }
        total = arredonda(vendedor + c[0] + c[1] + c[2] + c[3], 2);
        const Decimal baseModo = resultado ? valor(ds, "VL_RESULTADO_VENDA") : valor(ds, "VL_BASE_COMISSAO");
        if (!total.isZero() && !baseModo.isZero())
            poTotal = total / baseModo * Decimal::fromInt64(100);
        static const char* const adicionais[] = {"ST_COMISSAO_AD2", "ST_COMISSAO_AD3", "ST_COMISSAO_AD4", "ST_COMISSAO_AD5"};
        produtos = vendedor;
        for (int i = 0; i < 4; ++i)
            if (txt(ds, adicionais[i]) != QLatin1String("S"))
                produtos += c[i];
    }
    poeCalc("VL_COMISSAOVENDEDOR", vendedor);
    poeCalc("VL_COMISSAO2", c[0]);
    poeCalc("VL_COMISSAO3", c[1]);
    poeCalc("VL_COMISSAO4", c[2]);
    poeCalc("VL_COMISSAO5", c[3]);
    poeCalc("VL_COMISSAOTOTAL", total);
    poeCalc("VL_PO_TOTAL", poTotal);
    poeCalc("VL_COMISSAO_PRODUTOSTOTAL", produtos);
    // 3. client, city and state
    if (!nulo(ds, "ID_DESTINATARIO_REMETENTE")) {
        poe(ds, "RazaoSocial",
            scalarOr<QVariant>(formularios(), QStringLiteral("select nm_pessoa from cad_pessoa where id_pessoa = :id"),
                               {{QStringLiteral("id"), inteiro(ds, "ID_DESTINATARIO_REMETENTE")}}, QVariant()));
        if (!nulo(ds, "ID_END_FATURAMENTO")) {
            poe(ds, "Estado", txt(ds, "SG_ESTADO"));
            poe(ds, "Cidade",
                scalarOr<QVariant>(formularios(), QStringLiteral("select nm_cidade from tab_cidade where id_cidade = :id"),
                                   {{QStringLiteral("id"), inteiro(ds, "ID_CIDADE")}}, QVariant()));
        }
    }
    // 4. print model of the operation type
    const int natureza = tela.naturezaEscolhida() != 0 ? tela.naturezaEscolhida() : inteiro(ds, "ID_NAT_OPERACAO");
    if (natureza != 0) {
        const Rows modelo = firstRow(formularios(),
                                     QStringLiteral("select b.cd_modelo_doc from tab_nat_operacao a, fix_modelo_doc b "
                                                    "where b.id_modelo_doc = a.id_modelo_doc and a.id_nat_operacao = :nat"),
                                     {{QStringLiteral("nat"), natureza}});
        if (!modelo.eof())
            poe(ds, "ModeloDocumento", modelo[0].value());
    }
    // 5. situation name
    poe(ds, "nmSTNF",
        scalarOr<QString>(formularios(), QStringLiteral("select nm_st_nf from fix_st_nf where id_st_nf = :id"),
                          {{QStringLiteral("id"), inteiro(ds, "ID_ST_NF")}}, QString())
            .trimmed());
    // 6. amount to pay
    const Decimal saldo = txt(ds, "ST_USAR_SALDO") == QLatin1String("S") ? valor(ds, "VL_SALDO_ANTERIOR") : Decimal();
    const Decimal pagar = valor(ds, "VL_TOTAL_NF") - saldo;
    poeCalc("calcValorPagar", pagar > Decimal() ? pagar : Decimal());
}

// --- item, service and expense rows ----------------------------------------

int cabecalho(TdmProdutos& dm)
{
    auto& h = dm.IBQ_NF_Comercio;
    return h.active() && !h.isEmpty() ? inteiro(h, "ID_NF_COMERCIO") : 0;
}

void depoisInserirItem(TdmProdutos& dm, DataSet& ds)
{
    auto& tela = telaNFComercio();
    // 1. an item needs a stored header: store it, the user adds the item again
    const int id = cabecalho(dm);
    if (id == 0) {
        tela.salvaCabecalho();
        ds.cancel();
        throw platform::SilentAbort{};
    }
    // 2.
    poe(ds, "ID_NF_COMERCIO", id);
    tela.habilitaGradeItens(false);
    // 3.
    poeValor(ds, "QT_PRODUTO", Decimal::fromInt64(1));
    poeValor(ds, "PO_COMISSAO", Decimal());
    for (const char* c : {"ST_MANTER_COMISSAO", "ST_MANTER_PRECO", "ST_FIXAR_CFOP", "ST_FRETE_INCLUSO"})
        poe(ds, c, QStringLiteral("N"));
    poe(ds, "NO_CFOP", QStringLiteral("1"));
    // 4. the highest kit group already stored
    int kit = scalarOr<int>(formularios(),
                            QStringLiteral("select max(no_kit) as kit from mov_nf_comercio_item where id_nf_comercio = :id"),
                            {{QStringLiteral("id"), id}}, 0);
    if (kit <= 0)
        kit = 1;
    poe(ds, "NO_KIT", kit);
    // 5. its kit quantity and description
    const Rows grupo = firstRow(formularios(),
                                QStringLiteral("select qt_kit, id_centro_custo, ds_observacoes from mov_nf_comercio_item "
                                               "where id_nf_comercio = :id and no_kit = :kit"),
                                {{QStringLiteral("id"), id}, {QStringLiteral("kit"), kit}});
    if (!grupo.eof() && grupo[0].asInteger() > 0) {
        poe(ds, "QT_KIT", grupo[0].asInteger());
        poe(ds, "DS_OBSERVACOES", grupo[2].value());
    } else {
        poe(ds, "DS_OBSERVACOES", QString());
        poe(ds, "QT_KIT", 1);
    }
}

// The place and codes of the products of the lines on show: read for all
// the document's lines at once each time the lines open again, so drawing
// and scrolling the grid read nothing; a product the lines did not have when
// they opened (a line being typed) is read once, on its first draw.
class CodigosProdutosLinhas {
public:
    struct Codigos {
        QVariant local, interno, nf;
    };

    const Codigos& doProduto(const DataSet& linhas, int idProduto)
    {
        if (geracao_ != linhas.generation()) {
            geracao_ = linhas.generation();
            produtos_.clear();
            leDocumento(linhas.param(QStringLiteral("id_nf_comercio")));
        }
        auto it = produtos_.constFind(idProduto);
        if (it == produtos_.constEnd()) {
            const Rows p = firstRow(formularios(),
                                    QStringLiteral("select cd_local, cd_produto, cd_produto_fab from cad_produto "
                                                   "where id_produto = :id"),
                                    {{QStringLiteral("id"), idProduto}});
            it = produtos_.insert(idProduto, p.eof() ? Codigos{} : Codigos{p[0].value(), p[1].value(), p[2].value()});
        }
        return it.value();
    }

private:
    void leDocumento(const QVariant& documento)
    {
        if (!documento.isValid() || documento.isNull())
            return;
        // From the document's lines to each product by its key (the outer
        // join keeps the lines first, whatever the register's size).
        for (Rows r = platform::db::open(formularios(),
                                         QStringLiteral("select distinct i.id_produto, p.cd_local, p.cd_produto, p.cd_produto_fab "
                                                        "from mov_nf_comercio_item i "
                                                        "left join cad_produto p on p.id_produto = i.id_produto "
                                                        "where i.id_nf_comercio = :doc and i.id_produto is not null"),
                                         {{QStringLiteral("doc"), documento}});
             !r.eof(); r.next())
            produtos_.insert(r[0].asInteger(), Codigos{r[1].value(), r[2].value(), r[3].value()});
    }

    int geracao_ = -1;
    QHash<int, Codigos> produtos_;
};

void calculaItem(DataSet& ds, CodigosProdutosLinhas& codigos)
{
    auto& tela = telaNFComercio();
    // 1.
    poe(ds, "origmerctribicms", QString::number(inteiro(ds, "ID_ORIGEM_MERC")) + QLatin1Char('-')
                                    + QStringLiteral("%1").arg(inteiro(ds, "ID_TRIBUT_ICMS"), 2, 10, QLatin1Char('0')));
    // 2.
    const Decimal qtde = valor(ds, "QT_PRODUTO");
    poeValor(ds, "vlTotal", arredonda(valor(ds, "VL_UNITARIO") * qtde, 2));
    // 3. the product's place and codes, only on the page that shows them
    if (tela.mostraLocalizacaoItens() && !nulo(ds, "ID_PRODUTO")) {
        const auto& p = codigos.doProduto(ds, inteiro(ds, "ID_PRODUTO"));
        poe(ds, "LocalProduto", p.local);
        poe(ds, "cdProduto", p.interno);
        poe(ds, "lkCodigoProdutoNF", p.nf);
    }
    // 4. unit real cost
    poeValor(ds, "calcVL_CUSTO_REAL_GRID", qtde > Decimal() ? valor(ds, "VL_CUSTO_REAL") / qtde : Decimal());
}

int contaServicos(int id)
{
    return scalarOr<int>(formularios(), QStringLiteral("select count(*) from mov_nf_comercio_servico where id_nf_comercio = :id"),
                         {{QStringLiteral("id"), id}}, 0);
}

void depoisInserirServico(DataSet& ds)
{
    auto& tela = telaNFComercio();
    // 1. the header is stored first; the service stays in insert
    if (tela.iIdNfComercio < 1)
        tela.salvaCabecalho();
    else
        poe(ds, "ID_NF_COMERCIO", tela.iIdNfComercio);
    // 2.
    tela.habilitaGradeServicos(false);
    // 3.
    const int natureza = tela.naturezaEscolhida();
    if (natureza == 0) {
        platform::ui::showWarning(QStringLiteral("Natureza da operação deve ser informada."));
        return;
    }
    // 4. the model of a printed type limits the services
    const Rows modelo =
        firstRow(formularios(),
                 QStringLiteral("select fix.qt_max_item, nat.st_imprime_nota, fix.id_modelo_doc, fix.qt_max_servico "
                                "from tab_nat_operacao nat left join fix_modelo_doc fix "
                                "on (nat.id_modelo_doc = fix.id_modelo_doc) where nat.id_nat_operacao = :nat"),
                 {{QStringLiteral("nat"), natureza}});
    if (modelo.eof()) {
        platform::ui::showWarning(QStringLiteral("Não existe modelo cadastrado para esta operação."));
        tela.focaNatureza();
        return;
    }
    // A type without a model row has no limit to compare.
    if (modelo[1].asString() == QLatin1String("S") && !modelo[2].isNull() && !modelo[3].isNull()
        && modelo[3].asInteger() < contaServicos(tela.iIdNfComercio))
        platform::ui::showWarning(QStringLiteral("O número de serviços é maior do que consta no modelo do documento."));
}

}  // namespace

void setTelaNFComercio(TelaNFComercio* tela) { g_telaNFComercio = tela; }

TelaNFComercio& telaNFComercio()
{
    static TelaNFComercio semTela;
    return g_telaNFComercio ? *g_telaNFComercio : semTela;
}

void InstalaRegrasOperacao(TdmProdutos& dm)
{
    TdmProdutos* m = &dm;
    auto& op = dm.IBQ_NF_Comercio;
    op.OnNewRecord = [](DataSet& ds) { poe(ds, "ST_ENVIAR_TRALVENA", QStringLiteral("N")); };
    op.AfterInsert = [m](DataSet& ds) { depoisInserirOperacao(*m, ds); };
    op.BeforePost = antesGravarOperacao;
    op.AfterPost = depoisGravarOperacao;
    op.BeforeDelete = antesExcluirOperacao;
    op.AfterOpen = [](DataSet& ds) {
        if (!ds.isEmpty())
            telaNFComercio().StatusBotoes(inteiro(ds, "ID_ST_NF"));
    };
    op.OnCalcFields = calculaOperacao;

    auto& item = dm.IBQ_NF_Comercio_Item;
    item.OnNewRecord = [](DataSet& ds) { poe(ds, "QT_DIAS_PRAZO_ENTREGA", 0); };
    item.AfterInsert = [m](DataSet& ds) { depoisInserirItem(*m, ds); };
    item.AfterEdit = [](DataSet&) { telaNFComercio().habilitaGradeItens(false); };
    item.BeforePost = [](DataSet& ds) {
        if (!telaNFComercio().comissaoInformada())
            poeValor(ds, "PO_COMISSAO", Decimal());
    };
    item.OnCalcFields = [codigos = std::make_shared<CodigosProdutosLinhas>()](DataSet& ds) { calculaItem(ds, *codigos); };

    auto& servico = dm.IBQ_Comercio_Servico;
    servico.AfterInsert = depoisInserirServico;
    servico.AfterEdit = [](DataSet&) { telaNFComercio().habilitaGradeServicos(false); };
    servico.AfterDelete = [m](DataSet& ds) {
        telaNFComercio().habilitaExcluirServico(!ds.isEmpty() && m->IBQ_NF_Comercio.active() && !m->IBQ_NF_Comercio.isEmpty()
                                                && inteiro(m->IBQ_NF_Comercio, "ID_ST_NF") == 1);
    };

    auto& despesa = dm.IBQ_NF_Comercio_Despesa;
    despesa.AfterInsert = [](DataSet& ds) {
        poe(ds, "ST_INCLUIR_VALOR", QStringLiteral("N"));
        telaNFComercio().habilitaGradeDespesas(false);
    };
    despesa.AfterEdit = [](DataSet&) { telaNFComercio().habilitaGradeDespesas(false); };
    dm.IBQ_CadastroDesepesasNF.AfterInsert = [](DataSet& ds) {
        poe(ds, "ID_NF_COMERCIO", telaNFComercio().operacaoMostrada());
        poe(ds, "ST_INCLUIR_VALOR", QStringLiteral("N"));
    };
}

void SalvaOperacao(TdmProdutos& dm, const std::function<void(platform::db::Transaction&)>& naUnidade)
{
    auto& ds = dm.IBQ_NF_Comercio;
    auto& tr = formularios();
    if (ds.state() == DataSetState::Insert && (nulo(ds, "ID_NF_COMERCIO") || inteiro(ds, "ID_NF_COMERCIO") == 0)) {
        platform::db::StoredProc chave(&shared::mainConnection().IBDezeridi, &tr);
        chave.setProcedureName(QStringLiteral("SP_GEN_MOV_NF_COMERCIO_ID"));
        chave.execProc();
        poe(ds, "ID_NF_COMERCIO", chave.output(QStringLiteral("ID")).asInteger());
    }
    // A row whose earlier save failed to apply is posted again, so that its
    // checks and log rows run with this save.
    if (ds.state() == DataSetState::Browse && ds.active() && !ds.isEmpty()
        && ds.updateStatus() != platform::db::UpdateStatus::Unmodified)
        ds.edit();
    if (ds.state() != DataSetState::Edit && ds.state() != DataSetState::Insert)
        return;
    // The log rows of the post and the applied row stand or fall together; a
    // failure leaves the user's values in the dataset's cache.
    platform::db::UnitOfWork unidade(tr, {&ds});
    ds.post();
    // Last, so that a row it takes (a counter's) is held only until the
    // commit that follows.
    if (naUnidade)
        naUnidade(tr);
    unidade.commit();
    telaNFComercio().iIdNfComercio = inteiro(ds, "ID_NF_COMERCIO");
}

void ExcluiOperacao(TdmProdutos& dm)
{
    auto& ds = dm.IBQ_NF_Comercio;
    auto& tr = formularios();
    const int id = inteiro(ds, "ID_NF_COMERCIO");
    const int natureza = inteiro(ds, "ID_NAT_OPERACAO");
    const int origem = inteiro(ds, "ID_NF_COMERCIO_ORIGEM");
    const QString resumo = ResumoDocumento(id);
    // The refusals and the archiving of a document being edited (a unit of
    // its own) run here.
    ds.remove();
    platform::db::UnitOfWork unidade(tr, {&ds});
    try {
        ds.applyUpdates();
        efeitosExclusao(id, natureza, origem);
        excluiLinhasOperacao(id);
        const QDateTime agora = shared::agoraEmpresa();
        GravaLogEvento(11, shared::logUser(), id, QVariant(), QVariant(), QDateTime(), agora, resumo, QString(), &tr);
    } catch (...) {
        unidade.rollback();
        // The row comes back as the database still holds it.
        ds.cancelUpdates();
        ds.refresh();
        throw;
    }
    unidade.commit();
}

QList<int> OperacoesMesmoNumero(const DataSet& ds)
{
    QList<int> ids;
    if (txt(ds, "NR_NOTA_FISCAL").trimmed().isEmpty() || inteiro(ds, "ID_MODELO_DOC_FISCAL") == 99)
        return ids;
    QString sql = QStringLiteral("select id_nf_comercio from mov_nf_comercio where id_empresa = :empresa "
                                 "and nr_nota_fiscal = :numero and ds_serie_nf = :serie and id_nf_comercio <> :id");
    platform::db::Params v{{QStringLiteral("empresa"), inteiro(ds, "ID_EMPRESA")},
                           {QStringLiteral("numero"), ds.fieldValue(QStringLiteral("NR_NOTA_FISCAL"))},
                           {QStringLiteral("serie"), txt(ds, "DS_SERIE_NF")},
                           {QStringLiteral("id"), inteiro(ds, "ID_NF_COMERCIO")}};
    if (!nulo(ds, "ID_MODELO_DOC")) {
        sql += QStringLiteral(" and id_modelo_doc = :modelo");
        v.emplace_back(QStringLiteral("modelo"), inteiro(ds, "ID_MODELO_DOC"));
    }
    if (!nulo(ds, "ID_MODELO_DOC_FISCAL")) {
        sql += QStringLiteral(" and id_modelo_doc_fiscal = :fiscal");
        v.emplace_back(QStringLiteral("fiscal"), inteiro(ds, "ID_MODELO_DOC_FISCAL"));
    }
    for (Rows q = open(formularios(), sql, v); !q.eof(); q.next())
        ids << q[0].asInteger();
    return ids;
}

}  // namespace commercial
