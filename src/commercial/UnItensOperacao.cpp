#include "commercial/UnItensOperacao.h"
#include "platform/db/Campos.h"

#include "commercial/UnControleNFComercio.h"
#include "commercial/UnPrecosCustos.h"
#include "commercial/UnRegrasOperacao.h"
#include "commercial/UnValoresNFe.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "commercial/UnAcessoDados.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnNumeros.h"
#include "shared/UnSeleciona.h"
#include "shared/UnValoresNatureza.h"
#include "shared/UnValoresProduto.h"

#include <QDate>
#include <QVariantMap>

namespace commercial {

using platform::Decimal;
using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Rows;

namespace {

ConferenciaEntradaProduto g_conferencia;
std::function<void(int)> g_mostraOcorrencias;
long long g_comandos = 0;

QString texto(const DataSet& ds, const char* c) { return ds.fieldByName(QLatin1String(c)).asString(); }
void poeValor(DataSet& ds, const char* c, Decimal v) { ds.setFieldValue(QLatin1String(c), QVariant::fromValue(v)); }


// n / d rounded half away from zero (d > 0).
__int128 divideArredondando(__int128 n, __int128 d)
{
    const bool negativo = n < 0;
    const __int128 a = negativo ? -n : n;
    __int128 q = a / d;
    if ((a % d) * 2 >= d)
        ++q;
    return negativo ? -q : q;
}

__int128 potencia10(int n)
{
    __int128 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// quantity x price rounded half up to two decimals, computed exactly.
Decimal totalArredondado(Decimal quantidade, Decimal preco)
{
    const __int128 produto = static_cast<__int128>(quantidade.units()) * preco.units();  // scale 10^8
    const __int128 centavos = divideArredondando(produto, 1'000'000);
    return Decimal::fromUnits(static_cast<std::int64_t>(centavos * 100));
}

// ValorConfere on exact values: the total is the rounded product within 0.01.
bool valorConfere(Decimal quantidade, Decimal preco, Decimal total)
{
    return (totalArredondado(quantidade, preco) - total).abs() <= Decimal::fromUnits(100);
}

[[noreturn]] void recusaPorDespesas()
{
    platform::ui::showWarning(QStringLiteral("Existem despesas extras cadastradas para esse produto.") + QLatin1Char('\n')
                              + QStringLiteral("Para excluir este registro é necessário primeiro excluir as "
                                               "despesas extras do produto"));
    throw platform::SilentAbort();
}

// Without the screens (a program of the rules alone) there is no conference to show.
void semConferencia()
{
    platform::ui::showInfo(QStringLiteral("A Conferência para Entrada de Produtos ainda não está disponível."));
}

}  // namespace

void setConferenciaEntradaProduto(ConferenciaEntradaProduto conferencia) { g_conferencia = std::move(conferencia); }
void setMostraOcorrenciasProduto(std::function<void(int)> mostra) { g_mostraOcorrencias = std::move(mostra); }
long long ComandosItens() { return g_comandos; }

HabilitacaoItens HabilitaBotoesItens(int situacao, DataSetState estado, bool temLinhas, bool temDescricao)
{
    HabilitacaoItens h;
    h.linhasEditaveis = permiteEditarLinhas(situacaoDe(situacao));
    const bool aberto = situacaoDe(situacao) == SituacaoNF::Aberto;
    if (estado == DataSetState::Edit || estado == DataSetState::Insert) {
        h.incluir = h.salvar = h.excluir = h.detalhes = true;
    } else {
        // Browsing: a new line or a delete only on an open document.
        h.incluir = aberto;
        h.excluir = temLinhas && aberto;
    }
    h.detalhes = h.detalhes || temDescricao;
    return h;
}

ConsultaProdutos CondicoesProdutosNatureza(int idNatOperacao, int idUsuario)
{
    ConsultaProdutos c;
    const Rows tipo =
        firstRow(transacaoTelas(),
                 QStringLiteral(" select tno.ST_APENAS_PROD_DISP_VENDA, tno.ST_APENAS_PROD_DISP_COMPRA from tab_nat_operacao tno "
                                "where tno.id_nat_operacao = :nat"),
                 {{QStringLiteral("nat"), idNatOperacao}});
    ++g_comandos;
    const QString sim = QStringLiteral("S");
    if (tipo["ST_APENAS_PROD_DISP_VENDA"].asString() == sim) {
        c.sql += QStringLiteral(" and st_venda = :venda");
        c.parametros.insert(QStringLiteral("venda"), sim);
    }
    if (tipo["ST_APENAS_PROD_DISP_COMPRA"].asString() == sim) {
        c.sql += QStringLiteral(" and st_disponivel_compra = :compra");
        c.parametros.insert(QStringLiteral("compra"), sim);
    }
    const Rows usuario = firstRow(
        transacaoTelas(),
        QStringLiteral("select ST_RESTRICAO_PRO_VENDA, ST_RESTRICAO_PRO_SEG from sis_usuario where id_usuario = :usuario"),
        {{QStringLiteral("usuario"), idUsuario}});
    ++g_comandos;
    if (usuario["ST_RESTRICAO_PRO_VENDA"].asString() == sim || usuario["ST_RESTRICAO_PRO_SEG"].asString() == sim) {
        c.sql += QStringLiteral(" and id_produto in (select id_produto from cad_produto_usuario where id_usuario = :usuario)");
        c.parametros.insert(QStringLiteral("usuario"), idUsuario);
    }
    return c;
}

ConsultaProdutos FiltraProdutosNatureza(int idNatOperacao, int idUsuario)
{
    ConsultaProdutos c = CondicoesProdutosNatureza(idNatOperacao, idUsuario);
    c.sql = QStringLiteral(" select id_produto, nm_produto, cd_produto, cd_produto_fab, ds_unidade, cd_local from cad_produto where 0=0")
            + c.sql + QStringLiteral(" order by nm_produto, cd_produto, cd_produto_fab");
    return c;
}

bool MarcaPesoInformado(DataSet& cabecalho, const std::optional<Decimal>& pesoAnterior)
{
    DataSet& nf = cabecalho;
    if (!nf.active() || nf.isEmpty() || inteiro(nf, "ID_NF_COMERCIO") <= 0)
        return false;
    const auto& peso = nf.fieldByName(QStringLiteral("VL_TOTAL_PESO_BRUT"));
    const std::optional<Decimal> atual = peso.isNull() ? std::nullopt : std::optional<Decimal>(peso.asDecimal());
    if (atual == pesoAnterior)
        return false;
    if (!editando(nf))
        nf.edit();
    poe(nf, "CT_CALCULAR_PESO", QStringLiteral("S"));
    return true;
}

void VerificaOcorrenciaProduto(int idProduto, const QString& nmProduto)
{
    const Rows ocorrencias =
        firstRow(transacaoTelas(),
                 QStringLiteral("select count(*) as total from mov_ocorrencia where id_produto = :produto and ct_alerta = 'S'"),
                 {{QStringLiteral("produto"), idProduto}});
    ++g_comandos;
    const int total = ocorrencias["total"].asInteger();
    if (total <= 0)
        return;
    const QString pergunta = QStringLiteral("Existem ") + QString::number(total) + QStringLiteral(" Avisos de Alerta para ")
                             + nmProduto + QStringLiteral(". Mostrar Avisos?");
    if (platform::ui::messageBox(pergunta, platform::ui::Icon::Warning, platform::ui::Yes | platform::ui::No) != platform::ui::Yes)
        return;
    if (g_mostraOcorrencias)
        g_mostraOcorrencias(idProduto);
    else  // no occurrences screen installed
        platform::ui::showInfo(QStringLiteral("Esta rotina ainda não está disponível nesta versão do sistema."));
}

namespace {

// total / quantity rounded half up, exactly, to the decimals given.
Decimal quocienteArredondado(Decimal total, Decimal quantidade, int casas)
{
    // Both carry four places: total x 10^casas / quantity counts 10^-casas.
    __int128 num = static_cast<__int128>(total.units()) * potencia10(casas);
    __int128 d = quantidade.units();
    if (d < 0) {
        d = -d;
        num = -num;
    }
    const __int128 q = divideArredondando(num, d);
    return Decimal::fromUnits(static_cast<std::int64_t>(q * potencia10(Decimal::places - casas)));
}

const Decimal kUmCentavo = Decimal::fromUnits(100);

}  // namespace

Decimal UnitarioPeloTotal(Decimal total, Decimal quantidade, const QString& mascaraValor)
{
    if (quantidade.isZero())
        throw std::domain_error("quantity zero");
    // 1. at the value mask
    Decimal unitario = quocienteArredondado(total, quantidade, CasasDecimaisMascara(mascaraValor));
    if ((total - unitario * quantidade).abs() <= kUmCentavo)
        return unitario;
    // 2. three decimals, checked on the product at three decimals
    unitario = quocienteArredondado(total, quantidade, 3);
    const Decimal confere = (quantidade * unitario).rounded(3);
    if ((total - confere).abs() <= kUmCentavo)
        return unitario;
    // 3. four decimals, whatever it gives
    return quocienteArredondado(total, quantidade, 4);
}

Decimal EstoqueAtualProduto(int idEmpresa, int idProduto, int idNfComercioItem)
{
    const Rows c = firstRow(transacaoTelas(),
                            QStringLiteral("select sum(mci.qt_produto * (3 - (2 * mc.id_tp_mov_estoque))) as estoque_atual "
                                           "from mov_nf_comercio_item mci "
                                           "inner join mov_nf_comercio mc on (mc.id_nf_comercio = mci.id_nf_comercio) "
                                           "where mc.id_empresa = :idEmpresa and mci.id_produto = :idProduto "
                                           "and mci.id_nf_comercio_item <> :idNfComercioItem and mc.id_tp_mov_estoque < 3"),
                            {{QStringLiteral("idEmpresa"), idEmpresa},
                             {QStringLiteral("idProduto"), idProduto},
                             {QStringLiteral("idNfComercioItem"), idNfComercioItem}});
    ++g_comandos;
    return c["estoque_atual"].asDecimal();
}

// --- ItensOperacao ----------------------------------------------------------------

ItensOperacao::ItensOperacao(TdmProdutos& dm, TelaItensOperacao& tela) : dm_(dm), tela_(tela) {}

DataSet& ItensOperacao::linhas() const { return dm_.IBQ_NF_Comercio_Item; }

bool ItensOperacao::emEdicao() const { return editando(linhas()); }

int ItensOperacao::documento() const
{
    const DataSet& h = dm_.IBQ_NF_Comercio;
    return h.active() && !h.isEmpty() ? inteiro(h, "ID_NF_COMERCIO") : 0;
}

void ItensOperacao::StartTabela()
{
    DataSet& ds = linhas();
    // The grid hears of the lines once all are read, so it shows every one
    // of them (not only the first screenful it would take at the open).
    ds.disableControls();
    try {
        ds.close();
        ds.setParam(QStringLiteral("id_nf_comercio"), documento());
        ++g_comandos;
        ds.open();
        ds.fetchAll();
    } catch (...) {
        ds.enableControls();
        throw;
    }
    ds.enableControls();
}

int ItensOperacao::contagem() const
{
    const DataSet& ds = linhas();
    return ds.active() ? ds.recordCount() : 0;
}

void ItensOperacao::GuardaAgrupamentoItem()
{
    const DataSet& ds = linhas();
    Kit = AgrupamentoItem();
    if (!ds.active() || ds.isEmpty())
        return;
    Kit.idItem = inteiro(ds, "ID_NF_COMERCIO_ITEM");
    Kit.noItem = inteiro(ds, "NO_ITEM");
    Kit.noKit = inteiro(ds, "NO_KIT");
    Kit.qtKit = inteiro(ds, "QT_KIT") > 0 ? inteiro(ds, "QT_KIT") : 1;
    Kit.observacoes = texto(ds, "DS_OBSERVACOES");
    Kit.pedidoCliente = texto(ds, "DS_PEDIDO_CLIENTE");
    Kit.itemPedidoCliente = inteiro(ds, "NO_ITEM_PEDIDO_CLIENTE") + 1;
}

void ItensOperacao::posicionaEm(int idItem)
{
    DataSet& ds = linhas();
    if (idItem > 0 && ds.active())
        ds.locate(QStringLiteral("ID_NF_COMERCIO_ITEM"), idItem);
}

void ItensOperacao::GuardaItemVizinho() { lembraVizinho(); }

void ItensOperacao::ReposicionaItem() { posicionaEm(Kit.idItem); }

int ItensOperacao::RetornaMaiorIdItem(int idNfComercio)
{
    const Rows ultimo =
        firstRow(transacaoTelas(),
                 QStringLiteral("select max(id_nf_comercio_item) as maior from mov_nf_comercio_item where id_nf_comercio = :doc"),
                 {{QStringLiteral("doc"), idNfComercio}});
    ++g_comandos;
    return ultimo["maior"].asInteger();
}

void ItensOperacao::AtualizaGrid()
{
    if (Kit.idItem == 0)
        return;
    StartTabela();
    ReposicionaItem();
    Kit.idItem = 0;
}

int ItensOperacao::situacao() const
{
    const DataSet& h = dm_.IBQ_NF_Comercio;
    return h.active() && !h.isEmpty() ? inteiro(h, "ID_ST_NF") : 0;
}

void ItensOperacao::lembraVizinho()
{
    // GuardaItemVizinho: the next line, or the previous one from the last.
    DataSet& ds = linhas();
    Kit.idItem = 0;
    if (!ds.active() || ds.isEmpty())
        return;
    const int atual = inteiro(ds, "ID_NF_COMERCIO_ITEM");
    ds.next();
    if (ds.eof() || inteiro(ds, "ID_NF_COMERCIO_ITEM") == atual) {
        ds.locate(QStringLiteral("ID_NF_COMERCIO_ITEM"), atual);
        ds.prior();
    }
    const int vizinho = inteiro(ds, "ID_NF_COMERCIO_ITEM");
    Kit.idItem = vizinho != atual ? vizinho : 0;
    ds.locate(QStringLiteral("ID_NF_COMERCIO_ITEM"), atual);
}

void ItensOperacao::Incluir()
{
    DataSet& ds = linhas();
    // 1.
    if (emEdicao())
        Salvar();
    // 2. the insert event gives the header's id and the kit defaults; on a
    // header without a key it stores the header and abandons the insert.
    if (!ds.active())
        StartTabela();
    GuardaAgrupamentoItem();
    const int linhasAntes = contagem();
    ds.append();
    tela_.focaProduto();
    // 3. the document model's limit of lines
    const int natureza = inteiro(dm_.IBQ_NF_Comercio, "ID_NAT_OPERACAO");
    const Rows modelo = firstRow(transacaoTelas(),
                                 QStringLiteral("select fix.qt_max_item, nat.st_imprime_nota from tab_nat_operacao nat "
                                                "left join fix_modelo_doc fix on (nat.id_modelo_doc = fix.id_modelo_doc) "
                                                "where nat.id_nat_operacao = :nat"),
                                 {{QStringLiteral("nat"), natureza}});
    ++g_comandos;
    if (!modelo.eof() && modelo["st_imprime_nota"].asString() == QLatin1String("S") && !modelo["qt_max_item"].isNull()) {
        const int maximo = modelo["qt_max_item"].asInteger();
        if (maximo == 0 && linhasAntes > 0)
            platform::ui::showWarning(QStringLiteral("Esse Modelo não aceita Produtos."));
        else if (maximo < linhasAntes + 1)
            platform::ui::showWarning(
                QStringLiteral("A quantidade de produtos ultrapassou o limite permitido para este Modelo de Documento."));
    }
    // 4.
    if (bMostrarPesquisaProduto) {
        const int produto = SelecionaProduto(false, false, natureza);
        if (produto > 0 && emEdicao()) {
            ProdutoEscolhido(produto);
            tela_.focaQuantidade();
        }
    }
}

void ItensOperacao::ProdutoEscolhido(int idProduto)
{
    if (idProduto <= 0)
        return;
    DataSet& ds = linhas();
    const int doc = documento();
    // 1.
    const Rows produto = firstRow(transacaoTelas(),
                                  QStringLiteral("select ds_unidade, ds_produto_nf, tx_especificacoes, vl_custo, po_comissao, "
                                                 "id_centro_custo, id_origem_merc from cad_produto where id_produto = :id"),
                                  {{QStringLiteral("id"), idProduto}});
    ++g_comandos;
    if (produto.eof())
        return;
    const Rows existente = firstRow(transacaoTelas(),
                                    QStringLiteral("select first 1 id_produto from mov_nf_comercio_item "
                                                   "where id_nf_comercio = :doc and id_produto = :produto"),
                                    {{QStringLiteral("doc"), doc}, {QStringLiteral("produto"), idProduto}});
    ++g_comandos;
    if (existente.eof())
        bConfEntrada = true;
    // 3. (the line is in edit before it takes the product)
    if (!editando(ds))
        ds.edit();
    poe(ds, "ID_PRODUTO", idProduto);
    // 2.
    if (texto(ds, "NM_PRODUTO").trimmed().isEmpty())
        poe(ds, "NM_PRODUTO", produto["ds_produto_nf"].asString().trimmed().left(120).trimmed());
    poe(ds, "TX_ESPECIFICACOES", produto["tx_especificacoes"].asString().trimmed());
    poeValor(ds, "VL_CUSTO_VENDA", produto["vl_custo"].asDecimal());
    if (nulo(ds, "QT_PRODUTO"))
        poeValor(ds, "QT_PRODUTO", Decimal());
    poe(ds, "ID_CENTRO_CUSTO",
        produto["id_centro_custo"].asInteger() != 0 ? QVariant(produto["id_centro_custo"].asInteger()) : QVariant());
    if (!produto["ds_unidade"].asString().trimmed().isEmpty())
        tela_.mostraUnidade(produto["ds_unidade"].asString().trimmed());
    for (const char* aliquota : {"PO_ALIQ_ICMS", "PO_ALIQ_IPI"})
        if (nulo(ds, aliquota))
            poeValor(ds, aliquota, Decimal());
    if (!produto["id_origem_merc"].isNull())
        poe(ds, "ID_ORIGEM_MERC", produto["id_origem_merc"].asInteger());
    // A line without a price of its own (a new line shows 0) gets the one
    // the operation type proposes.
    if (nulo(ds, "VL_UNITARIO") || valor(ds, "VL_UNITARIO").isZero())
        SugerePrecoItem();
    const int natureza = inteiro(dm_.IBQ_NF_Comercio, "ID_NAT_OPERACAO");
    if (RetornaNatOperacaoComissaoSupervVariaProd(natureza) == QLatin1String("S"))
        poeValor(ds, "PO_COMISSAO_SUPERVISOR", RetornaComissaoSupervisorProduto(idProduto));
    // A new line follows the document's lines in order; a line already stored
    // keeps its number.
    if (ds.state() == DataSetState::Insert || inteiro(ds, "NO_ITEM") <= 0)
        poe(ds, "NO_ITEM", ProximoNumeroItem(doc));
    else
        poe(ds, "NO_ITEM", Kit.noItem);
    if (Kit.noKit != 0)
        poe(ds, "NO_KIT", Kit.noKit);
    poe(ds, "QT_KIT", Kit.qtKit);
    poe(ds, "DS_OBSERVACOES", Kit.observacoes);
    poe(ds, "DS_PEDIDO_CLIENTE", Kit.pedidoCliente);
    poe(ds, "NO_ITEM_PEDIDO_CLIENTE", Kit.itemPedidoCliente);
    if (!nulo(ds, "QT_PRODUTO") && Kit.qtKit != 0)
        poeValor(ds, "QT_PRODUTO_KIT", valor(ds, "QT_PRODUTO") / Decimal(Kit.qtKit));
    // 3.
    poe(ds, "CT_REVENDEDOR", RetornaCategoriaPessoa(inteiro(dm_.IBQ_NF_Comercio, "ID_DESTINATARIO_REMETENTE")));
}

int ItensOperacao::ProximoNumeroItem(int idNfComercio)
{
    const Rows ultimo = firstRow(transacaoTelas(),
                                 QStringLiteral("select coalesce(max(no_item), 0) as maior from mov_nf_comercio_item "
                                                "where id_nf_comercio = :doc"),
                                 {{QStringLiteral("doc"), idNfComercio}});
    ++g_comandos;
    return ultimo["maior"].asInteger() + 1;
}

void ItensOperacao::SugerePrecoItem()
{
    DataSet& ds = linhas();
    const int natureza = inteiro(dm_.IBQ_NF_Comercio, "ID_NAT_OPERACAO");
    const Rows tipo = firstRow(
        transacaoTelas(), QStringLiteral("select st_comissao, id_tp_preco from tab_nat_operacao where id_nat_operacao = :nat"),
        {{QStringLiteral("nat"), natureza}});
    ++g_comandos;
    telaNFComercio().stcomissao = tipo["st_comissao"].asString();
    if (!ds.active() || nulo(ds, "ID_PRODUTO"))
        return;
    if (ds.state() == DataSetState::Browse)
        ds.edit();
    if ((valor(ds, "VL_UNITARIO") <= Decimal() || texto(ds, "ST_MANTER_PRECO") != QLatin1String("S")) && editando(ds)) {
        const Decimal quantidade = valor(ds, "QT_PRODUTO");
        const Decimal preco = RetornaPrecoProdutoOperacao(documento(), inteiro(ds, "ID_PRODUTO"), quantidade);
        poeValor(ds, "VL_UNITARIO", preco);
        poeValor(ds, "VL_UNIT_TABELA", preco);
        poeValor(ds, "VL_TOTAL", totalArredondado(quantidade, preco));
    }
    if (nulo(ds, "QT_PRODUTO"))
        poeValor(ds, "QT_PRODUTO", Decimal());
}

void ItensOperacao::RecalculaTotal()
{
    DataSet& ds = linhas();
    if (!editando(ds))
        return;
    poeValor(ds, "VL_TOTAL", totalArredondado(valor(ds, "QT_PRODUTO"), valor(ds, "VL_UNITARIO")));
}

void ItensOperacao::Salvar()
{
    DataSet& ds = linhas();
    const DataSet& nf = dm_.IBQ_NF_Comercio;
    // 1.
    if (!editando(ds))
        throw platform::SilentAbort();
    const bool inserindo = ds.state() == DataSetState::Insert;
    const int idItem = inserindo ? 0 : inteiro(ds, "ID_NF_COMERCIO_ITEM");
    const int idProduto = inteiro(ds, "ID_PRODUTO");
    const int natureza = inteiro(nf, "ID_NAT_OPERACAO");
    // 2.
    const QDate emissao = nf.fieldByName(QStringLiteral("DT_EMISSAO")).asDateTime().date();
    if (emissao.isValid() && !nf.fieldByName(QStringLiteral("DT_EMISSAO")).isNull())
        poe(ds, "DT_MOV_PREVISTO", emissao.addDays(inteiro(ds, "QT_DIAS_PRAZO_ENTREGA")));
    // 3.
    if (valor(ds, "VL_TOTAL") > kLimiteTotalItem) {
        platform::ui::showWarning(QStringLiteral("Valor total do Produto ultrapassou o Limite Permitido !"));
        tela_.focaQuantidade();
        throw platform::SilentAbort();
    }
    const Rows tipo = firstRow(transacaoTelas(),
                               QStringLiteral("select st_verifica_minimo, st_verifica_estoque, st_estoque_disponivel, "
                                              "st_conferencia_entrada from tab_nat_operacao where id_nat_operacao = :nat"),
                               {{QStringLiteral("nat"), natureza}});
    ++g_comandos;
    // 4. a minimum of 0 means the product has none
    if (tipo["st_verifica_minimo"].asString() == QLatin1String("S")) {
        const Rows limites =
            firstRow(transacaoTelas(), QStringLiteral("select vl_maximo, vl_minimo from cad_produto where id_produto = :id"),
                     {{QStringLiteral("id"), idProduto}});
        ++g_comandos;
        const Decimal minimo = limites["vl_minimo"].asDecimal();
        if (minimo > Decimal() && valor(ds, "VL_UNITARIO") < minimo) {
            platform::ui::showWarning(QStringLiteral("O preço do produto não pode ser menor do que R$ ")
                                      + shared::formatMasked(minimo, QStringLiteral("###,###,##0.00")));
            tela_.focaUnitario();
            throw platform::SilentAbort();
        }
    }
    // 5. only documents that move stock in or out are evaluated
    if (tipo["st_verifica_estoque"].asString() == QLatin1String("S")
        || tipo["st_estoque_disponivel"].asString() == QLatin1String("S")) {
        const int movimento = inteiro(nf, "ID_TP_MOV_ESTOQUE");
        if (movimento == 1 || movimento == 2) {
            const int empresa = inteiro(nf, "ID_EMPRESA");
            const Decimal estoque = EstoqueAtualProduto(empresa, idProduto, idItem);
            const Decimal quantidade = valor(ds, "QT_PRODUTO");
            const Decimal depois = movimento == 1 ? estoque + quantidade : estoque - quantidade;
            if (depois < Decimal()) {
                const Rows pessoa =
                    firstRow(transacaoTelas(), QStringLiteral("select cd_pessoa from cad_pessoa where id_pessoa = :id"),
                             {{QStringLiteral("id"), empresa}});
                ++g_comandos;
                platform::ui::showWarning(QStringLiteral("Não existe estoque suficiente do produto ")
                                          + RetornaCdProduto(idProduto) + QStringLiteral(" na empresa ")
                                          + pessoa["cd_pessoa"].asString());
            }
        }
    }
    // 6.
    if (texto(ds, "NM_PRODUTO").trimmed() != RetornaDescricaoProdutoNF(idProduto))
        platform::ui::showWarning(QStringLiteral(
            "ATENÇÃO: A Descrição p/ NF está diferente da indicada no cadastro do produto. Se quiser atualizar esta "
            "informação clique no botão do raio no final da descrição"));
    // 7. goods-receipt conference: a new line, a new product, or a stored
    // quantity of 0 now changed
    if (!inserindo) {
        const Rows guardada = firstRow(
            transacaoTelas(), QStringLiteral("select qt_produto from mov_nf_comercio_item where id_nf_comercio_item = :id"),
            {{QStringLiteral("id"), idItem}});
        ++g_comandos;
        if (!guardada.eof() && guardada["qt_produto"].asDecimal().isZero() && !valor(ds, "QT_PRODUTO").isZero())
            bConfEntrada = true;
    }
    if ((inserindo || bConfEntrada) && tipo["st_conferencia_entrada"].asString() == QLatin1String("S")) {
        bConfEntrada = false;
        bCancelarConferenciaProduto = false;
        if (g_conferencia)
            bCancelarConferenciaProduto = g_conferencia(documento(), idProduto);
        else
            semConferencia();
        if (bCancelarConferenciaProduto) {
            auto& tr = shared::mainConnection().IBTransaction;
            if (inserindo) {
                ds.cancel();
            } else {
                try {
                    ds.cancel();
                    ds.remove();
                    ds.applyUpdates();
                    tr.commitWork();
                } catch (...) {
                    tr.rollbackRetaining();
                    StartTabela();
                    throw;
                }
            }
            tela_.mostraContagemItens(contagem());
            tela_.habilitaGradeLinhas(true);
            return;
        }
    }
    // 8.
    if (nulo(ds, "PO_ALIQ_ICMS"))
        poeValor(ds, "PO_ALIQ_ICMS", Decimal());
    if (!editando(ds))
        throw platform::SilentAbort();
    // 9. a typed total rewrites the unit price
    const Decimal quantidade = valor(ds, "QT_PRODUTO");
    const Decimal total = valor(ds, "VL_TOTAL");
    if (quantidade > Decimal() && !valorConfere(quantidade, valor(ds, "VL_UNITARIO"), total))
        poeValor(ds, "VL_UNITARIO", UnitarioPeloTotal(total, quantidade, mascaraValor));
    // 10.
    ds.post();
    ++g_comandos;
    ds.applyUpdates();
    shared::mainConnection().IBTransaction.commitWork();
    // 11. back on the line saved (a new line: the document's latest)
    const int voltar = inserindo ? RetornaMaiorIdItem(documento()) : idItem;
    StartTabela();
    posicionaEm(voltar);
    GuardaAgrupamentoItem();
    // 12.
    tela_.mostraContagemItens(contagem());
    tela_.quantidadeRapida(QStringLiteral("1"));
    tela_.habilitaGradeLinhas(true);
}

void ItensOperacao::Excluir()
{
    DataSet& ds = linhas();
    // 1.
    bConfEntrada = false;
    if (!ds.active())
        return;
    // 2. a line not stored yet is dropped
    if (ds.state() == DataSetState::Insert) {
        ds.cancel();
        lembraVizinho();
        tela_.habilitaGradeLinhas(true);
        posicionaEm(Kit.idItem);
        return;
    }
    if (ds.isEmpty())
        return;
    // 3.
    lembraVizinho();
    if (!nulo(ds, "ID_PRODUTO") && inteiro(ds, "ID_PRODUTO") != 0) {
        if (!platform::ui::askYesNo(QStringLiteral("Excluir este registro ?"), platform::ui::No))
            return;
        const int produto = inteiro(ds, "ID_PRODUTO");
        const Rows despesa = firstRow(transacaoTelas(),
                                      QStringLiteral("select first 1 id_produto from mov_nf_comercio_despesa "
                                                     "where id_nf_comercio = :doc and id_produto = :produto"),
                                      {{QStringLiteral("doc"), documento()}, {QStringLiteral("produto"), produto}});
        ++g_comandos;
        if (!despesa.eof())
            recusaPorDespesas();
        auto& tr = shared::mainConnection().IBTransaction;
        try {
            if (ds.state() == DataSetState::Edit)
                ds.cancel();
            ds.remove();
            ++g_comandos;
            ds.applyUpdates();
            tr.commitWork();
        } catch (...) {
            // The line comes back as stored.
            tr.rollbackRetaining();
            StartTabela();
            tela_.mostraContagemItens(contagem());
            throw;
        }
        tela_.mostraContagemItens(contagem());
    }
    // 4.
    posicionaEm(Kit.idItem);
}

// --- quick inclusion, field exits, delete all ---------------------------------------

void ItensOperacao::InclusaoRapida(const QString& codigo, const QString& quantidadeTexto)
{
    DataSet& ds = linhas();
    const QString textoQuantidade = quantidadeTexto.trimmed().isEmpty() ? QStringLiteral("1") : quantidadeTexto.trimmed();
    const Decimal quantidade = Decimal::fromBrazilian(textoQuantidade);
    // 1-2. The code reaches the statement only as a parameter.
    const Rows codigoProduto =
        firstRow(transacaoTelas(), QStringLiteral("select first 1 id_produto from cad_produto_codigo where cd_produto = :codigo"),
                 {{QStringLiteral("codigo"), codigo}});
    ++g_comandos;
    const int produto = codigoProduto["id_produto"].asInteger();
    if (produto < 1) {
        platform::ui::showWarning(QStringLiteral("Produto não Cadastrado !"));
        throw platform::SilentAbort();
    }
    // 3.
    bMostrarPesquisaProduto = false;
    // A line being edited is kept before another one is touched.
    if (emEdicao())
        Salvar();
    // 4. Read from the database: another workstation may have added it.
    const Rows existente = firstRow(transacaoTelas(),
                                    QStringLiteral("select first 1 id_nf_comercio_item from mov_nf_comercio_item "
                                                   "where id_nf_comercio = :doc and id_produto = :produto "
                                                   "order by ds_observacoes, no_kit, no_item, id_nf_comercio_item"),
                                    {{QStringLiteral("doc"), documento()}, {QStringLiteral("produto"), produto}});
    ++g_comandos;
    if (existente.eof()) {
        // 5.
        Incluir();
        if (!emEdicao())
            return;  // the header could not be stored: no line
        poe(ds, "ID_PRODUTO", produto);
        poeValor(ds, "QT_PRODUTO", quantidade);
        ProdutoEscolhido(produto);
    } else {
        // 6.
        const int idItem = existente["id_nf_comercio_item"].asInteger();
        if (!ds.active() || !ds.locate(QStringLiteral("ID_NF_COMERCIO_ITEM"), idItem)) {
            StartTabela();
            ds.locate(QStringLiteral("ID_NF_COMERCIO_ITEM"), idItem);
        }
        if (!editando(ds))
            ds.edit();
        poeValor(ds, "QT_PRODUTO", valor(ds, "QT_PRODUTO") + quantidade);
    }
    // 7.
    if (editando(ds)) {
        const Decimal q = valor(ds, "QT_PRODUTO");
        poeValor(ds, "VL_TOTAL", q > Decimal() ? totalArredondado(q, valor(ds, "VL_UNITARIO")) : Decimal());
    }
    // 8. the save reopens the lines on the line saved
    Salvar();
}

void ItensOperacao::SaidaQuantidade()
{
    DataSet& ds = linhas();
    if (!ds.active() || (ds.isEmpty() && !editando(ds)))
        return;
    // 1.
    if (valor(ds, "VL_TOTAL") > kLimiteTotalItem) {
        platform::ui::showWarning(QStringLiteral("Valor total do Produto ultrapassou o Limite Permitido !"));
        tela_.focaQuantidade();
        throw platform::SilentAbort();
    }
    const Decimal quantidade = valor(ds, "QT_PRODUTO");
    // 2. told, and the exit goes on
    if (quantidade.isNegative()) {
        platform::ui::messageBox(QStringLiteral(" A Quantidade não pode ser negativa "), platform::ui::Icon::None);
        tela_.focaQuantidade();
    }
    // 3.
    if (quantidade.isZero() && valor(ds, "VL_UNITARIO").isZero())
        throw platform::SilentAbort();
    // 4.
    if (!editando(ds))
        return;
    const Decimal inteira = quantidade.rounded(0, Decimal::Rounding::HalfEven);
    poeValor(ds, "QT_PRODUTO_KIT", !inteira.isZero() && Kit.qtKit != 0 ? inteira / Decimal(Kit.qtKit) : Decimal());
    if (texto(ds, "ST_MANTER_PRECO") != QLatin1String("S")) {
        const int natureza = inteiro(dm_.IBQ_NF_Comercio, "ID_NAT_OPERACAO");
        if (RetornaTipoPrecoNatOperacao(natureza) == 8)
            poeValor(ds, "VL_UNITARIO", RetornaPrecoProdutoOperacao(documento(), inteiro(ds, "ID_PRODUTO"), quantidade));
    }
    poeValor(ds, "VL_TOTAL", totalArredondado(quantidade, valor(ds, "VL_UNITARIO")));
}

void ItensOperacao::SaidaTotal()
{
    DataSet& ds = linhas();
    if (!editando(ds))
        return;
    const Decimal quantidade = valor(ds, "QT_PRODUTO");
    const Decimal total = valor(ds, "VL_TOTAL");
    // No quantity: there is no price that makes up the total.
    if (quantidade.isZero() || valorConfere(quantidade, valor(ds, "VL_UNITARIO"), total))
        return;
    poeValor(ds, "VL_UNITARIO", UnitarioPeloTotal(total, quantidade, mascaraValor));
}

void ItensOperacao::ConfirmaCampoItem(const QString& campo)
{
    tela_.habilitaGradeLinhas(true);
    if (campo == QLatin1String("QT_PRODUTO"))
        SaidaQuantidade();
    else if (campo == QLatin1String("VL_TOTAL"))
        SaidaTotal();
    else if (campo == QLatin1String("VL_UNITARIO"))
        RecalculaTotal();
    if (emEdicao())
        Salvar();
}

void ItensOperacao::PesquisaProduto()
{
    if (documento() < 1)
        return;
    DataSet& ds = linhas();
    if (emEdicao()) {
        if (inteiro(ds, "ID_PRODUTO") != 0)
            Salvar();
        else
            ds.cancel();
    }
    if (!permiteEditarLinhas(situacaoDe(situacao()))) {
        platform::ui::showWarning(QStringLiteral("Para incluir um produto é necessário que o documento da operação "
                                                 "comercial esteja com a situação ABERTO ou EM EDIÇÃO."));
        throw platform::SilentAbort();
    }
    const int natureza = inteiro(dm_.IBQ_NF_Comercio, "ID_NAT_OPERACAO");
    const bool venda = natureza > 0 && NaturezaApenasProdDispVenda(natureza) == QLatin1String("S");
    const bool compra = natureza > 0 && NaturezaApenasProdDispCompra(natureza) == QLatin1String("S");
    const int produto = SelecionaProduto(venda, compra, natureza);
    if (produto <= 0)
        return;
    if (!ds.active())
        StartTabela();
    // The search fills the line shown; only a document without any line
    // gets one to fill.
    if (!emEdicao() && ds.isEmpty()) {
        GuardaAgrupamentoItem();
        ds.append();
    }
    ProdutoEscolhido(produto);
    tela_.focaQuantidade();
}

void ItensOperacao::ExcluirTodos()
{
    DataSet& ds = linhas();
    // 1.
    if (emEdicao())
        Salvar();
    // 2.
    if (!permiteEditarLinhas(situacaoDe(situacao()))) {
        platform::ui::showWarning(
            QStringLiteral("Para excluir todos os produtos o documento deve estar com a situação ABERTO ou EM EDIÇÃO."));
        throw platform::SilentAbort();
    }
    // 3.
    if (!ds.active() || ds.isEmpty()) {
        platform::ui::showWarning(QStringLiteral("Não existe produtos neste documento."));
        throw platform::SilentAbort();
    }
    // Expenses tied to a product of the document would be left without
    // their line: refused as the single delete refuses them.
    const int doc = documento();
    const Rows despesa =
        firstRow(transacaoTelas(),
                 QStringLiteral("select first 1 d.id_produto from mov_nf_comercio_despesa d "
                                "where d.id_nf_comercio = :doc and d.id_produto in "
                                "(select i.id_produto from mov_nf_comercio_item i where i.id_nf_comercio = :doc)"),
                 {{QStringLiteral("doc"), doc}});
    ++g_comandos;
    if (!despesa.eof())
        recusaPorDespesas();
    // 4.
    if (platform::ui::messageBox(QStringLiteral("Confirma a exclusão de todos os produtos deste documento?"),
                                 platform::ui::Icon::Warning, platform::ui::Yes | platform::ui::No)
        != platform::ui::Yes)
        return;
    auto& c = shared::mainConnection();
    try {
        ++g_comandos;
        exec(c.IBTransaction, QStringLiteral("delete from mov_nf_comercio_item where id_nf_comercio = :doc"), {{"doc", doc}});
        c.IBTransaction.commitWork();
    } catch (...) {
        c.IBTransaction.rollbackRetaining();
        StartTabela();
        tela_.mostraContagemItens(contagem());
        throw;
    }
    StartTabela();
    tela_.mostraContagemItens(0);
}

}  // namespace commercial
