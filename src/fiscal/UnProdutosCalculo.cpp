#include "fiscal/UnProdutosCalculo.h"

#include "fiscal/UnValidacoesCST.h"
#include "shared/UnNumeros.h"

#include <algorithm>

using platform::Decimal;
using platform::ui::Icon;

namespace fiscal {

namespace {

const QString S = QStringLiteral("S");

bool entrada(int tpMov) { return tpMov == 1 || tpMov == 3 || tpMov == 5; }
bool saida(int tpMov) { return tpMov == 2 || tpMov == 4 || tpMov == 6; }

[[noreturn]] void recusa(const QString& texto, Icon icone, int idItem = 0, bool aba = false, bool erro = false)
{
    RecusaCalculo r;
    r.texto = texto;
    r.icone = icone;
    r.abaProdutos = aba;
    r.erro = erro;
    r.idNfComercioItem = idItem;
    throw RecusaLancada{r};
}

QString item(int noItem) { return QString::number(noItem); }

// The typed CST of a line: three characters, origin 0 to 8, a known tail.
bool cstDigitadoValido(const QString& texto)
{
    static const QStringList finais = {QStringLiteral("00"), QStringLiteral("01"), QStringLiteral("02"),
                                       QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12"),
                                       QStringLiteral("13"), QStringLiteral("14"), QStringLiteral("15"),
                                       QStringLiteral("20"), QStringLiteral("21"), QStringLiteral("30"),
                                       QStringLiteral("40"), QStringLiteral("41"), QStringLiteral("50"),
                                       QStringLiteral("51"), QStringLiteral("52"), QStringLiteral("53"),
                                       QStringLiteral("60"), QStringLiteral("61"), QStringLiteral("70"),
                                       QStringLiteral("71"), QStringLiteral("72"), QStringLiteral("73"),
                                       QStringLiteral("74"), QStringLiteral("75"), QStringLiteral("90")};
    if (texto.size() != 3)
        return false;
    if (texto.at(0) < QLatin1Char('0') || texto.at(0) > QLatin1Char('8'))
        return false;
    if (texto.at(1).isSpace() || texto.at(2).isSpace())
        return false;
    return finais.contains(texto.mid(1, 2));
}

struct Passo {
    const DocumentoCalculo& doc;
    ConsultasFiscais& consultas;
    DecisoesCalculo& decisoes;
    ResultadoCalculo& r;
    CabecalhoCalculo cab;
    std::vector<LinhaCalculo> linhas;
    std::vector<ProdutoCalculo> produtos;
    QHash<quint64, PrecoTabelaCalculo> precos;  // the price-table rows as this run leaves them
    QSet<int> fornecedoresNovos;

    ProdutoCalculo produto(int id) const { return doc.produtos.value(id); }
    void abertura();
    void linha(LinhaCalculo& l, const ProdutoCalculo& p);
    void previsaoEntrega(const LinhaCalculo& l);
    void tabelaPreco(const LinhaCalculo& l);
    void encerramento();

    // The checks and sums of one line, in their order.
    void dadosFiscaisProduto(const LinhaCalculo& l, const ProdutoCalculo& p);
    void aliquotasTransparencia(const LinhaCalculo& l, const ProdutoCalculo& p);
    void registroProducao(const LinhaCalculo& l, const ProdutoCalculo& p);
    void segmentosEmpresaVendedor(const LinhaCalculo& l);
    void exigenciasNFe(const LinhaCalculo& l, const ProdutoCalculo& p);
    void impostosDigitados(const LinhaCalculo& l);
    void estoqueLinha(const LinhaCalculo& l);
    void reservaInsuficiente(const LinhaCalculo& l);
    void alertasProduto(const LinhaCalculo& l, const ProdutoCalculo& p);
    void precoZero(const LinhaCalculo& l);
    void fornecedorProduto(const LinhaCalculo& l);
    void precosProduto(const LinhaCalculo& l);
    struct ImpostosFinais;
    ImpostosFinais impostosOuCfop(const LinhaCalculo& l, const ProdutoCalculo& p);
    void cfopFinalidade(const LinhaCalculo& l, const ImpostosFinais& f);
    void exportacao(const LinhaCalculo& l, const ImpostosFinais& f);
    void cstIcmsLinha(const LinhaCalculo& l, ImpostosFinais& f);
    void somasLinha(const LinhaCalculo& l, const ProdutoCalculo& p);
};

// The line's CST and CFOP once its taxes were computed or typed, and its
// ICMS codes and amounts as they will stand once written: what this run
// computed, and the stored values it leaves alone.
struct Passo::ImpostosFinais {
    QString cstFinal;
    QString cfopFinal;
    ItemValidacaoCST icms;
};

void Passo::abertura()
{
    const NaturezaCalculo& nat = doc.natureza;
    EstadoCalculo& st = r.estado;
    // The company's and operation type's flags.
    st.sOperacaoTributaIPI = nat.stTribIpi;
    st.sOperacaoTributaICMS = nat.stTribIcms;
    st.sOperacaoTributaPIS = nat.stTribPis;
    st.sOperacaoTributaCOFINS = nat.stTribCofins;
    st.sEmpresaTributaIPI = doc.empresa.ctTributacaoIpi;
    st.sEmpresaTributaICMS = doc.empresa.ctTributacaoIcms;
    st.sSomarICMSTotalDocumento = nat.stSomarIcms;
    st.iIdRegimeTributarioEmpresa = doc.empresa.idRegimeTributario;
    st.sRegimeSimplesHibrido = doc.empresa.stRegimeSimplesHibrido;
    st.cPoCreditoICMSEmpresa = doc.empresa.poCreditoIcms;
    st.iidFinalidadeEmissao = nat.cdFinalidadeEmissao;
    st.sST_OPERACAO_SIMPLES_NACIONAL = doc.stOperacaoSimplesNacional.value_or(
        doc.empresa.idRegimeTributario == kRegimeSimplesNacional ? S : QStringLiteral("N"));
    st.sCodigoFiscal = doc.parametros.codigosFiscais;

    // 1. Lines without quantity.
    const bool haZeros = std::any_of(linhas.begin(), linhas.end(), [](const LinhaCalculo& l) { return l.qtProduto.isZero(); });
    if (haZeros && decisoes.excluirQuantidadeZero()) {
        for (const LinhaCalculo& l : linhas)
            if (l.qtProduto.isZero())
                r.linhasExcluidas.push_back(l.idNfComercioItem);
        linhas.erase(std::remove_if(linhas.begin(), linhas.end(), [](const LinhaCalculo& l) { return l.qtProduto.isZero(); }),
                     linhas.end());
    }
    // 2. Lines renumbered in id order.
    std::stable_sort(linhas.begin(), linhas.end(),
                     [](const LinhaCalculo& a, const LinhaCalculo& b) { return a.idNfComercioItem < b.idNfComercioItem; });
    for (size_t i = 0; i < linhas.size(); ++i) {
        if (linhas[i].noItem != int(i) + 1)
            r.renumerar = true;
        linhas[i].noItem = int(i) + 1;
    }
    // 3, 4. The operation type.
    const int qtde = int(linhas.size());
    st.sCalcularImpostos = nat.stCalcularImpostos;

    // 5. The document model's limits.
    if (nat.stImprimeNota == S) {
        if (nat.qtMaxItem == 0 && qtde >= 1)
            recusa(QStringLiteral("Esse Modelo não aceita o Comércio de Produtos."), Icon::Warning, 0, true, true);
        if (nat.qtMaxItem < qtde)
            recusa(QStringLiteral("Este modelo de documento permite no máximo ") + QString::number(nat.qtMaxItem)
                       + QStringLiteral(" Produto(s)"),
                   Icon::Warning, 0, true, true);
    }

    // 6. The lines' consumer category follows the recipient's, when the user
    // agrees; a recipient registered without one leaves the lines as they are.
    if (saida(cab.idTpMovEstoque) && !doc.destinatario.ctCategoria.trimmed().isEmpty()) {
        const QString codigo = doc.destinatario.ctCategoria;
        const bool diferente = std::any_of(linhas.begin(), linhas.end(),
                                           [&](const LinhaCalculo& l) { return l.ctRevendedor != codigo; });
        if (diferente) {
            const QString d = doc.destinatario.dsCategoria;
            if (decisoes.alterarCategoriaConsumidor(
                    QStringLiteral("Este cliente está cadastrado com a opção de uso dos produtos para ") + d
                    + QStringLiteral(" mas existem alguns produtos deste documento que estão com uma opção de uso "
                                     "diferente desta.")
                    + QStringLiteral(" Deseja alterar o uso de todos os produtos deste documento para ") + d
                    + QStringLiteral("?"))) {
                r.novaCategoria = codigo;
                for (LinhaCalculo& l : linhas)
                    l.ctRevendedor = codigo;
            }
        }
    }

    // 7, 8. Taxes neither the operation type nor the company levies.
    const QString N = QStringLiteral("N");
    if ((st.sOperacaoTributaIPI == N || st.sEmpresaTributaIPI == N) && st.sCalcularImpostos == S)
        r.zerarIPIItens = true;
    if ((st.sOperacaoTributaICMS == N || st.sEmpresaTributaICMS == N) && st.sCalcularImpostos == S)
        r.zerarICMSItens = true;
    // 9. IBS/CBS rows are rebuilt, except for a company outside the regime
    // on an operation type that taxes them.
    r.excluirIBSCBS = !(doc.empresa.idRegimeTributario != kRegimePisCofinsItem
                        && doc.empresa.stRegimeSimplesHibrido != S && nat.stTribIbsCbs == S);

    // 11. Products total.
    Decimal soma;
    for (const LinhaCalculo& l : linhas)
        soma += l.vlTotal;
    st.cSomaTotalProdutos = Arredonda(soma, 2);
    st.cVT_PRO = st.cSomaTotalProdutos;

    // 12. Header expenses; the freight by the operation type's kind.
    Decimal freteTermo;
    if (nat.ctFrete == QLatin1String("C")) {
        for (const LinhaCalculo& l : linhas)
            freteTermo += vezes(l.qtProduto, l.vlFreteUnit);
    } else if (nat.ctFrete == QLatin1String("I")) {
        freteTermo = cab.vlFrete;
    }
    st.cVT_DESP = cab.vlOutDespesas + cab.vlSeguro + freteTermo;

    // 13. The header as the line step sees it.
    cab.vlProdutos = st.cSomaTotalProdutos;
    r.cabecalho.vlProdutos = st.cSomaTotalProdutos;
    if (cab.stManterFrete != S && (nat.ctFrete == QLatin1String("C") || nat.ctFrete == QLatin1String("P"))) {
        cab.vlFrete = Decimal(0);
        r.cabecalho.vlFrete = Decimal(0);
    }
    if (cab.ctCalcularPeso != S) {
        cab.vlTotalPesoBrut = cab.vlTotalPesoLiq = cab.vlVolumeProdTotal = Decimal(0);
        r.cabecalho.vlTotalPesoBrut = r.cabecalho.vlTotalPesoLiq = r.cabecalho.vlVolumeProdTotal = Decimal(0);
    }

    // 14. Adjustment factor.
    if (soma > Decimal(0))
        st.cFatorAjuste = Arredonda((soma + st.cVT_DESP - cab.vlDesconto).toDouble() / soma.toDouble(), 6);  // a ratio

    // 15. A storage operation needs its separation place.
    if (nat.stAtualizaEstoqueArmazenagem == S && cab.idLocalArmazena == 0
        && ((nat.idMotivoEntradaArmazenagem != 0 && saida(cab.idTpMovEstoque))
            || (nat.idMotivoSaidaArmazenagem != 0 && entrada(cab.idTpMovEstoque))))
        recusa(QStringLiteral("Informe o Local de Separação na aba 8 (Dados Adicionais)."), Icon::Warning);
    if (nat.stAtualizaEstoqueArmazenagem != S && cab.idArmazenagem != 0)
        recusa(QStringLiteral("Existe um documento na armazenagem vinculado a esta operação comercial mas esta natureza de "
                              "operação não está habilitada para este recurso. Execute o Excluir Doc Armazenagem da aba 9 "
                              "( Controle ) ou altere a Natureza da Operação."),
               Icon::Warning);
    if (cab.idArmazenagem != 0) {
        r.armazenagem.idArmazenagem = cab.idArmazenagem;
        r.armazenagem.excluir = (entrada(cab.idTpMovEstoque) && cab.armazenagemComSaidas)
                                || (saida(cab.idTpMovEstoque) && cab.armazenagemComEntradas);
    }
}

void Passo::tabelaPreco(const LinhaCalculo& l)
{
    const int t = doc.destinatario.idTabelaPreco;
    if (t < 1)
        return;
    const ParametrosCalculo& par = doc.parametros;
    const quint64 chave = (quint64(quint32(t)) << 32) | quint32(l.idProduto);
    if (!precos.contains(chave))
        precos.insert(chave, consultas.precoTabela(t, l.idProduto));
    PrecoTabelaCalculo& linhaPreco = precos[chave];
    const QDateTime agora = par.agora;
    ResultadoCalculo::PrecoTabela mudanca;
    mudanca.idTabelaPreco = t;
    mudanca.idProduto = l.idProduto;
    mudanca.vlPreco = l.vlUnitario;
    mudanca.idUsuario = par.idUsuario;
    const QDateTime validade = agora.addDays(par.pzAtualizaPreco);
    if (linhaPreco.existe) {
        if (l.vlUnitario != linhaPreco.vlPreco) {
            mudanca.reajuste = true;
            mudanca.vlUltimoPreco = linhaPreco.vlPreco;
        }
    } else {
        // A new row keeps the line's price; it has no earlier price.
        mudanca.novo = true;
        mudanca.reajuste = true;
        linhaPreco.existe = true;
    }
    if (mudanca.reajuste) {
        mudanca.dtValidadePreco = validade;
        mudanca.dtUltimoReajuste = agora;
        linhaPreco.dtValidadePreco = validade.date();
        linhaPreco.dtUltimoReajuste = agora.date();
    }
    linhaPreco.vlPreco = l.vlUnitario;
    r.precosTabela.push_back(mudanca);

    if (doc.natureza.stAvisaPrecoTabCliente != S)
        return;
    const QDate hoje = agora.date();
    const QDate reajuste = linhaPreco.dtUltimoReajuste.isValid() ? linhaPreco.dtUltimoReajuste : QDate(1899, 12, 30);
    const QDate valida = linhaPreco.dtValidadePreco.isValid() ? linhaPreco.dtValidadePreco : QDate(1899, 12, 30);
    if (hoje > reajuste.addDays(par.pzMaxAtualizaPreco))
        recusa(QStringLiteral("O último reajuste de preço do item ") + item(l.noItem)
                   + QStringLiteral(" ocorreu a mais tempo que o limite de ") + QString::number(par.pzMaxAtualizaPreco)
                   + QStringLiteral(" dias"),
               Icon::Warning, l.idNfComercioItem);
    if (hoje > valida
        && decisoes.renovarValidadePreco(QStringLiteral("O preço do item ") + item(l.noItem)
                                         + QStringLiteral(" esta desatualizado. Deseja renovar a validade deste preço?"))) {
        ResultadoCalculo::PrecoTabela renova = mudanca;
        renova.novo = false;
        renova.reajuste = true;
        renova.dtValidadePreco = validade;
        renova.dtUltimoReajuste = agora;
        renova.vlUltimoPreco = l.vlUnitario;
        linhaPreco.dtValidadePreco = validade.date();
        linhaPreco.dtUltimoReajuste = agora.date();
        r.precosTabela.push_back(renova);
    }
}

void Passo::previsaoEntrega(const LinhaCalculo& l)
{
    const GanchosCalculo& g = ganchosCalculo();
    // Every reader missing is told, not only the first.
    bool prontos = ganchoPronto(g.RetornaEstoqueProduto, "RetornaEstoqueProduto");
    prontos = ganchoPronto(g.RetornaQtdePendenteAteData, "RetornaQtdePendenteAteData") && prontos;
    prontos = ganchoPronto(g.RetornaQtdeDocumentoAntesData, "RetornaQtdeDocumentoAntesData") && prontos;
    prontos = ganchoPronto(g.RetornaQtdeDocumentoNaData, "RetornaQtdeDocumentoNaData") && prontos;
    prontos = ganchoPronto(g.RetornaPrazoEntregaCompra, "RetornaPrazoEntregaCompra") && prontos;
    if (!prontos)
        return;
    const QDate hoje = doc.parametros.agora.date();
    const QDate previsto = l.dtMovPrevisto;
    // The stock of every company today, plus what arrives by the forecast
    // date, less what other documents take before it and on that day.
    const Decimal previsao = g.RetornaEstoqueProduto(l.idProduto, 0, 0, hoje)
                             + g.RetornaQtdePendenteAteData(l.idProduto, previsto)
                             - g.RetornaQtdeDocumentoAntesData(l.idProduto, cab.idNfComercio, previsto)
                             - g.RetornaQtdeDocumentoNaData(l.idProduto, cab.idNfComercio, l.noItem, l.qtProduto, previsto);
    if (!previsao.isNegative())
        return;
    const QString n = item(l.noItem);
    const QString entrega = previsto.toString(QStringLiteral("dd/MM/yyyy"));
    const QDate compra = previsto.addDays(-g.RetornaPrazoEntregaCompra(l.idProduto));
    decisoes.avisar(QStringLiteral("Será necessário comprar ") + shared::formatMasked(-previsao, QStringLiteral("#,##0.00"))
                        + QStringLiteral(" ") + QStringLiteral(" do item ") + n + QStringLiteral(" até o dia ")
                        + compra.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" para garantir a entrega até o dia ")
                        + entrega,
                    Icon::Warning);
    if (hoje > compra)
        decisoes.avisar(QStringLiteral(" Não existe tempo hábil para fazer a compra necessária do item ") + n
                            + QStringLiteral(" e garantir a entrega até o dia ") + entrega,
                        Icon::Warning);
    if (doc.natureza.stEstoqueDisponivel == S)
        recusa(QStringLiteral("Não existe estoque suficiente do item ") + n + QStringLiteral(" para realizar esta operação"),
               Icon::Warning, l.idNfComercioItem);
}

void Passo::linha(LinhaCalculo& l, const ProdutoCalculo& p)
{
    r.estado.iNoItem = l.noItem;
    dadosFiscaisProduto(l, p);
    aliquotasTransparencia(l, p);
    registroProducao(l, p);
    segmentosEmpresaVendedor(l);
    exigenciasNFe(l, p);
    impostosDigitados(l);
    estoqueLinha(l);
    reservaInsuficiente(l);
    alertasProduto(l, p);
    precoZero(l);
    fornecedorProduto(l);
    precosProduto(l);
    ImpostosFinais f = impostosOuCfop(l, p);
    cfopFinalidade(l, f);
    exportacao(l, f);
    cstIcmsLinha(l, f);
    somasLinha(l, p);
}

// 2. The product's fiscal data.
void Passo::dadosFiscaisProduto(const LinhaCalculo& l, const ProdutoCalculo& p)
{
    const int id = l.idNfComercioItem;
    const QString n = item(l.noItem);
    if (p.dsUnidade.trimmed().isEmpty())
        recusa(QStringLiteral("O item ") + n + QStringLiteral(" está sem a unidade"), Icon::Error, id, true, true);
    if (!doc.parametros.xmlImportado && doc.natureza.idModeloDocFiscal != 0 && p.idOrigemMercTexto.trimmed().isEmpty())
        recusa(QStringLiteral("Não foi informada a Origem da Mercadoria do item ") + n + QStringLiteral("."), Icon::Error,
               id, true);
}

// 3. Approximate-tax rates of the NCM for consumer sales.
void Passo::aliquotasTransparencia(const LinhaCalculo& l, const ProdutoCalculo& p)
{
    if (doc.destinatario.ctCategoria == QLatin1String("C") && cab.idTpMovEstoque == 2 && doc.natureza.temModeloDocFiscal) {
        const AliquotasIBPT a = consultas.aliquotasIBPT(p.dsCodigoIpi, doc.empresa.ufFatura);
        if ((a.nacional + a.importado + a.estadual + a.municipal).isZero())
            decisoes.avisar(QStringLiteral("Não foi informada a alíquota dos impostos (Lei da Transparência) para o NCM ")
                                + p.dsCodigoIpi + QStringLiteral(", utilizado no item ") + item(l.noItem)
                                + QStringLiteral(" desta NF-e.")
                                + QStringLiteral(" Isso não impede a emissão da NF-e mas resolva assim que possível. "
                                                 "Para resolver, execute a rotina Atualizar Tabela de Impostos do IBPT no "
                                                 "menu Produtos / Tabelas Auxiliares."),
                            Icon::Warning);
    }
}

// 4. Documents that record production.
void Passo::registroProducao(const LinhaCalculo& l, const ProdutoCalculo& p)
{
    const ParametrosCalculo& par = doc.parametros;
    const int id = l.idNfComercioItem;
    const QString n = item(l.noItem);
    if (par.idTpRegistroSped == -351 && !(p.idTipoItemEfd == 3 || p.idTipoItemEfd == 4))
        recusa(QStringLiteral("O documento para o registro dos Itens Produzidos ( K230 do Sped Fiscal ) deve conter apenas "
                              "produtos dos tipos para EFD 03 ou 04 e o item ")
                   + n + QStringLiteral(" não se enquadra neste padrão."),
               Icon::Error, id);
    if (par.idTpRegistroSped == -352) {
        const int t = p.idTipoItemEfd;
        if (!p.temTipo || !((t >= 0 && t <= 5) || t == 10))
            recusa(QStringLiteral("O documento para o registro dos Insumos Consumidos ( K235 do Sped Fiscal ) deve conter "
                                  "apenas produtos dos tipos para EFD 00, 01, 02, 03, 04, 05 ou 10 e o item ")
                       + n + QStringLiteral(" não se enquadra neste padrão."),
                   Icon::Error, id);
        if (l.idItemOrigem == 0)
            recusa(QStringLiteral("No documento para o registro dos Insumos Consumidos ( K235 do Sped Fiscal ), todos os "
                                  "Insumos devem referenciar o Item Produzido e o item ")
                       + n + QStringLiteral(" não tem esta referência."),
                   Icon::Error, id);
    }
}

// 5. Segments of the company and the seller.
void Passo::segmentosEmpresaVendedor(const LinhaCalculo& l)
{
    const NaturezaCalculo& nat = doc.natureza;
    if ((nat.stVerificaSegmentoEmpresa == S || nat.stVerificaSegmentoVendedor == S)
        && ganchoPronto(ganchosCalculo().ValidaCategoriasProdutoPessoa, "ValidaCategoriasProdutoPessoa")) {
        if (nat.stVerificaSegmentoEmpresa == S)
            ganchosCalculo().ValidaCategoriasProdutoPessoa(l.idProduto, cab.idEmpresa, 1);
        if (nat.stVerificaSegmentoVendedor == S)
            ganchosCalculo().ValidaCategoriasProdutoPessoa(l.idProduto, cab.idVendedor, 2);
    }
}

// 6. What an NF-e needs of the product.
void Passo::exigenciasNFe(const LinhaCalculo& l, const ProdutoCalculo& p)
{
    const NaturezaCalculo& nat = doc.natureza;
    const EstadoCalculo& st = r.estado;
    const int id = l.idNfComercioItem;
    const QString n = item(l.noItem);
    if (nat.idModeloDocFiscal != 55)
        return;
    if (nat.stImprimeNota == S) {
        const QString ncm = p.dsCodigoIpi.trimmed().remove(QLatin1Char('.')).trimmed();
        if (ncm.size() != 2 && ncm.size() != 8)
            recusa(QStringLiteral("O código NCM do item ") + n + QStringLiteral(" é inválido. ")
                       + QStringLiteral("Deve ter 2 ou 8 dígitos."),
                   Icon::Error, id, true, true);
    }
    const QString ex = p.cdExTipi.trimmed().remove(QLatin1Char('.')).trimmed();
    if (ex.size() == 1)
        recusa(QStringLiteral("O código EX da TIPI do item ") + n + QStringLiteral(" é inválido. ")
                   + QStringLiteral("Deve ter 2 ou 3 dígitos."),
               Icon::Error, id, true, true);
    if (nat.stSomarIcms == S && !p.temFabricante)
        recusa(QStringLiteral("Informe o Fabricante no cadastro do item ") + n + QStringLiteral("."), Icon::Error, id,
               true, true);
    static const QStringList cfopsUnidade = {QStringLiteral("1501"), QStringLiteral("2501"), QStringLiteral("5501"),
                                             QStringLiteral("5502"), QStringLiteral("5504"), QStringLiteral("5505"),
                                             QStringLiteral("6501"), QStringLiteral("6502"), QStringLiteral("6504"),
                                             QStringLiteral("6505")};
    const QString cfop = l.cdCfop.trimmed();
    if (((cfop.startsWith(QLatin1Char('3')) || cfop.startsWith(QLatin1Char('7'))) && cab.idTpMovEstoque == 2)
        || cfopsUnidade.contains(cfop)) {
        if (p.idUnidTrib == 0)
            recusa(QStringLiteral("Faltou informar a Unidade para Tributação do item ") + n + QStringLiteral("."),
                   Icon::Error, id, true, true);
        if (p.vlFatorUnidTrib.isZero())
            recusa(QStringLiteral("Faltou informar o Fator de Conversão para a Unidade para Tributação do item ") + n
                       + QStringLiteral("."),
                   Icon::Error, id, true, true);
    }
    const bool ent = entrada(cab.idTpMovEstoque);
    const QString direcao = ent ? QStringLiteral("Entrada") : QStringLiteral("Saída");
    if (st.sOperacaoTributaIPI == S && st.sEmpresaTributaIPI == S
        && (ent ? p.cdCstIpiEnt : p.cdCstIpiSai).trimmed().isEmpty())
        recusa(QStringLiteral("Não foi informado o CST do IPI de ") + direcao + QStringLiteral(" do item ") + n,
               Icon::Warning, id);
    if (!doc.parametros.xmlImportado) {
        // Every item of the document carries its PIS and COFINS situation,
        // taxed or not (an operation that does not tax them still names why):
        // the refusal says where the product's codes are typed.
        const QString onde = QStringLiteral(" (Produtos e Serviços > Produtos, aba 3C. PIS / COFINS; o documento leva "
                                            "o CST mesmo quando a operação não tributa o imposto)");
        if ((ent ? p.cdCstPisEnt : p.cdCstPisSai).trimmed().isEmpty())
            recusa(QStringLiteral("Não foi informado o CST do PIS de ") + direcao + QStringLiteral(" do item ") + n + onde,
                   Icon::Warning, id);
        if ((ent ? p.cdCstCofinsEnt : p.cdCstCofinsSai).trimmed().isEmpty())
            recusa(QStringLiteral("Não foi informado o CST do COFINS de ") + direcao + QStringLiteral(" do item ") + n
                       + onde,
                   Icon::Warning, id);
    }
}

// 7. Typed taxes.
void Passo::impostosDigitados(const LinhaCalculo& l)
{
    const NaturezaCalculo& nat = doc.natureza;
    const EstadoCalculo& st = r.estado;
    const int id = l.idNfComercioItem;
    const QString n = item(l.noItem);
    if (st.sCalcularImpostos == QLatin1String("N") && nat.idModeloDocFiscal != 0) {
        const QString cst = l.cdSituacaoTributaria.left(3);
        if (!cst.trimmed().isEmpty() && !cstDigitadoValido(cst))
            recusa(QStringLiteral("O CST do item ") + n
                       + QStringLiteral(" não é válido. Deve conter 3 dígitos, iniciando com um número de 0 a 8 e "
                                        "terminando com os números ")
                       + QStringLiteral(" 00, 01, 02, 10, 11, 12, 13, 14, 15, 20, 21, 30, 40, 41, 50, 51, 52, 53, 60, 61, "
                                        "70, 71, 72, 73, 74, 75 ou 90."),
                   Icon::Error, id, true);
        if (st.iIdRegimeTributarioEmpresa != kRegimeSimplesNacional && nat.stImprimeNota == S
            && !l.cdCsosn.trimmed().isEmpty())
            recusa(QStringLiteral("Zodurad emitente do Regime Normal deve informar o CST e deixar em branco o CSOSN dos "
                                  "itens. Corrigir o item ")
                       + n,
                   Icon::Error, id);
        if (st.iIdRegimeTributarioEmpresa == kRegimeSimplesNacional && nat.stNotaEmpresa == S
            && !l.cdSituacaoTributaria.trimmed().isEmpty())
            recusa(QStringLiteral("Zodurad emitente do Simples Nacional deve informar o CSOSN e deixar em branco o CST "
                                  "dos itens. Corrigir o item ")
                       + n,
                   Icon::Error, id);
        static const QStringList csosns = {QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103"),
                                           QStringLiteral("201"), QStringLiteral("202"), QStringLiteral("203"),
                                           QStringLiteral("300"), QStringLiteral("400"), QStringLiteral("500"),
                                           QStringLiteral("900")};
        if (!l.cdCsosn.trimmed().isEmpty() && !csosns.contains(l.cdCsosn.trimmed()))
            recusa(QStringLiteral("O CSOSN do item ") + n
                       + QStringLiteral(" não é válido. Deve ser 101, 102, 103, 201, 202, 203, 300, 400, 500 ou 900."),
                   Icon::Error, id);
    }
}

// 8. Stock over the company's other lines.
void Passo::estoqueLinha(const LinhaCalculo& l)
{
    const NaturezaCalculo& nat = doc.natureza;
    const int id = l.idNfComercioItem;
    if (nat.stVerificaEstoque == S || nat.stGerarTarefaEstoqueZero == S || nat.stEstoqueDisponivel == S) {
        std::optional<Decimal> resultante;
        if (cab.idTpMovEstoque == 1)
            resultante = consultas.estoqueAtual(l.idProduto, id) + l.qtProduto;
        else if (cab.idTpMovEstoque == 2)
            resultante = consultas.estoqueAtual(l.idProduto, id) - l.qtProduto;
        if (resultante && resultante->isNegative() && (nat.stVerificaEstoque == S || nat.stEstoqueDisponivel == S)) {
            const QString texto = QStringLiteral("Não existe estoque suficiente do item ") + item(l.noItem)
                                  + QStringLiteral(" na empresa ") + doc.empresa.cdPessoa;
            if (nat.stEstoqueDisponivel == S)
                recusa(texto, Icon::Warning, id);
            decisoes.avisar(texto, Icon::Warning);
        }
        if (nat.idTpMovEstoque == 4)
            previsaoEntrega(l);
    }
}

// 9. A reservation the stock cannot cover is told, not refused.
void Passo::reservaInsuficiente(const LinhaCalculo& l)
{
    const GanchosCalculo& g = ganchosCalculo();
    if (doc.natureza.stAvisarReservaInsufic == S && cab.idTpMovEstoque == 4
        && ganchoPronto(g.RetornaEstoqueProduto, "RetornaEstoqueProduto")) {
        const Decimal estoque = g.RetornaEstoqueProduto(l.idProduto, 0, 4, QDate());
        const Decimal saidasPendentes = g.RetornaEstoqueProduto(l.idProduto, 0, 6, QDate());
        if ((estoque - saidasPendentes).isNegative())
            decisoes.avisar(QStringLiteral("ATENÇÃO - Não existe estoque suficiente para reservar esta quantidade do item ")
                                + item(l.noItem),
                            Icon::Warning);
    }
}

// 10. The product's alerts.
void Passo::alertasProduto(const LinhaCalculo& l, const ProdutoCalculo& p)
{
    if (p.qtAlertas.value_or(1) > 0
        && ganchoPronto(ganchosCalculo().VerificaOcorrenciaProduto, "VerificaOcorrenciaProduto"))
        ganchosCalculo().VerificaOcorrenciaProduto(l.idProduto, l.nmProduto);
}

// 11. Zero price: refused, or told once per calculation.
void Passo::precoZero(const LinhaCalculo& l)
{
    if (r.estado.iidFinalidadeEmissao != 2 && l.vlUnitario.isZero() && !r.avisoPrecoZero) {
        if (doc.natureza.stVerificaPrecoZero == S)
            recusa(QStringLiteral("Esta operação não aceita produtos com preço zero."), Icon::Error, l.idNfComercioItem);
        decisoes.avisar(QStringLiteral("Existem produtos com preço zero."), Icon::Warning);
        r.avisoPrecoZero = true;
    }
}

// 12. The recipient becomes a supplier of the product.
void Passo::fornecedorProduto(const LinhaCalculo& l)
{
    if (doc.natureza.stAtualizaFornecedor == S && !fornecedoresNovos.contains(l.idProduto)
        && !consultas.fornecedorVinculado(l.idProduto, cab.idDestinatarioRemetente)) {
        fornecedoresNovos.insert(l.idProduto);
        r.fornecedores.push_back({l.idProduto, cab.idDestinatarioRemetente});
    }
}

// 13, 14. Product prices and the recipient's price table.
void Passo::precosProduto(const LinhaCalculo& l)
{
    const NaturezaCalculo& nat = doc.natureza;
    if (nat.idTpPreco >= 1 && nat.stAtualizaProduto == S && l.vlUnitario > Decimal(0)) {
        if (nat.idTpPreco <= 6)
            r.precosProduto.push_back({l.idProduto, nat.idTpPreco, l.vlUnitario});
        else if (nat.idTpPreco == 7)
            tabelaPreco(l);
    }
}

// 16. Taxes, or the CFOP of a typed-tax operation.
Passo::ImpostosFinais Passo::impostosOuCfop(const LinhaCalculo& l, const ProdutoCalculo& p)
{
    const NaturezaCalculo& nat = doc.natureza;
    EstadoCalculo& st = r.estado;
    const int id = l.idNfComercioItem;
    ImpostosFinais f;
    f.cstFinal = l.cdSituacaoTributaria;
    ItemValidacaoCST& icms = f.icms;
    icms.idNfComercioItem = id;
    icms.noItem = l.noItem;
    icms.idProduto = l.idProduto;
    icms.cdProduto = p.cdProduto;
    icms.cdCSOSN = l.cdCsosn.trimmed();
    icms.vlBaseTotalICMS = l.vlBaseTotalIcms;
    icms.vlICMS = r.zerarICMSItens ? Decimal(0) : l.vlIcms;
    icms.vlICMSOp = l.vlIcmsOp;
    icms.vlICMSDif = l.vlIcmsDif;
    icms.vlBaseICMSSubst = l.vlBaseIcmsSubst;
    icms.vlICMSSubst = l.vlIcmsSubst;
    if (st.sCalcularImpostos == S) {
        ImpostosLinha imp = CalcularImpostosItens(l, p, cab, nat, doc.destinatario, doc.parametros, consultas, st);
        if (imp.gravaRegraEValores) {
            f.cstFinal = imp.cdSituacaoTributaria;
            icms.cdCSOSN = imp.cdCsosn;
            icms.vlBaseTotalICMS = imp.vlBaseTotalIcms;
            icms.vlICMS = imp.vlIcms;
            icms.vlICMSOp = imp.vlIcmsOp;
            icms.vlICMSDif = imp.vlIcmsDif;
            icms.vlBaseICMSSubst = imp.vlBaseIcmsSubst;
            icms.vlICMSSubst = imp.vlIcmsSubst;
        }
        icms.idTributICMS = imp.idTributIcms;
        icms.temTributICMS = true;  // always written, 0 included
        f.cfopFinal = imp.cdCfop;
        r.impostos.push_back(imp);
    } else {
        st.sST_SUBST_TRIB.clear();  // no rule is loaded for typed taxes
        st.sCD_CSOSN_RegraICMS.clear();
        QString tipo = QStringLiteral("1");
        QString cfop;
        const bool fixo = l.stFixarCfop == S;
        const bool producao = p.cdFormaObtencao == QLatin1String("P");
        if (fixo) {
            cfop = l.cdCfop;
        } else if (producao) {
            tipo = QStringLiteral("4");
            cfop = nat.cdCfop4;
        } else {
            cfop = nat.cdCfop;
        }
        ResultadoCalculo::CfopDigitado d;
        d.idNfComercioItem = id;
        d.idOrigemMerc = l.cdSituacaoTributaria.left(1).trimmed();
        d.idTributIcms = l.cdSituacaoTributaria.mid(1, 2).trimmed();
        d.cdCfop = cfop.trimmed();
        d.noCfop = tipo;
        f.cfopFinal = d.cdCfop.isEmpty() ? l.cdCfop : d.cdCfop;
        bool numero = false;
        icms.idTributICMS = d.idTributIcms.toInt(&numero);
        icms.temTributICMS = numero;
        r.cfopsDigitados.push_back(d);
    }
    return f;
}

// 17. The CFOP against the NF-e finality.
void Passo::cfopFinalidade(const LinhaCalculo& l, const ImpostosFinais& f)
{
    const NaturezaCalculo& nat = doc.natureza;
    const int id = l.idNfComercioItem;
    const QString n = item(l.noItem);
    if (nat.idModeloDocFiscal != 0) {
        const std::optional<int> tipo = consultas.tipoFinanceiroCFOP(f.cfopFinal);
        if (!tipo)
            recusa(QStringLiteral("A CFOP do item ") + n + QStringLiteral(" não é válida"), Icon::Warning, id);
        const bool devolucao = *tipo == 3 || *tipo == 4;
        if (nat.idFinalidadeNfe == -292 && !devolucao)
            recusa(QStringLiteral("A CFOP do item ") + n
                       + QStringLiteral(" não é válida para esta Finalidade de Emissão da NF-e ( Devolução )"),
                   Icon::Warning, id);
        if (nat.idFinalidadeNfe != -292 && nat.idFinalidadeNfe != -265 && devolucao)
            recusa(QStringLiteral("A CFOP do item ") + n
                       + QStringLiteral(" ( Devolução ) não é válida para esta Finalidade de Emissão da NF-e"),
                   Icon::Warning, id);
    }
}

// 18. Exports are not taxed.
void Passo::exportacao(const LinhaCalculo& l, const ImpostosFinais& f)
{
    if (doc.natureza.idModeloDocFiscal == 55 && f.cfopFinal.startsWith(QLatin1Char('7'))) {
        QString cauda = f.cstFinal.mid(1, 2);
        if (cauda.isEmpty())
            cauda = QStringLiteral("0");
        if (cauda != QLatin1String("41") && r.estado.sCD_CSOSN_RegraICMS != QLatin1String("300"))
            recusa(QStringLiteral("Nas operações de exportação deve usar CST do ICMS = 41 ( Não tributada ) ou CSOSN = "
                                  "300 ( Imune ). Vide item ")
                       + item(l.noItem) + QStringLiteral(" dos produtos."),
                   Icon::Warning, l.idNfComercioItem);
    }
}

// 19. The line's ICMS CST.
void Passo::cstIcmsLinha(const LinhaCalculo& l, ImpostosFinais& f)
{
    f.icms.cdCFOP = f.cfopFinal;
    if (doc.natureza.idModeloDocFiscal == 55 && r.estado.sST_OPERACAO_SIMPLES_NACIONAL != S)
        if (const ResultadoCST falha = ValidaCSTICMSItem(f.icms))
            recusa(falha->mensagem, falha->icone, l.idNfComercioItem);
}

// 20, 21. Freight, weights and volumes.
void Passo::somasLinha(const LinhaCalculo& l, const ProdutoCalculo& p)
{
    EstadoCalculo& st = r.estado;
    if (l.stFreteIncluso != S)
        st.cSomaTotalFrete += vezes(l.qtProduto, l.vlFreteUnit);
    const QString ncm = p.dsCodigoIpi.trimmed();
    if (!ncm.isEmpty() && !st.sCodigoFiscal.contains(ncm) && st.sCodigoFiscal.size() < 20)
        st.sCodigoFiscal.append(ncm);
    st.cSomaTotalPesoLiq += vezes(l.qtProduto, p.pesoLiquido);
    st.cSomaTotalPesoBruto += vezes(l.qtProduto, p.pesoBruto);
    st.iSomaTotalProdutos += 1;
    st.cSomaTotalQtdeProduto += l.qtProduto;
    st.cSomaQtdeVolumes += shared::proportionHalfEven(l.qtProduto, p.vlVolumeUnit, Decimal(1000000));
}

void Passo::encerramento()
{
    EstadoCalculo& st = r.estado;
    // 2. The document's ICMS-ST.
    if (st.sOperacaoTributaICMS == S && st.sEmpresaTributaICMS == S && st.sCalcularImpostos == S) {
        st.nVl_ICMS_Sub = st.cVL_ICMS_PREVISTO;
    } else if (st.sCalcularImpostos == S) {
        st.cVT_BASE_ICMS = st.cVT_ICMS = st.cVT_BASE_ICMS_SUBST = st.cVL_BASE_ICMS_SUBST = st.nVl_ICMS_Sub = Decimal(0);
    }
    if (st.nVl_ICMS_Sub.isNegative())
        recusa(QStringLiteral("Existe uma inconsistência nas alíquotas do ICMS ST."), Icon::Warning);

    // 3. Header totals.
    AtualizaTotaisCabecalho(cab, doc.natureza, doc.empresa, doc.destinatario, doc.parametros, linhas, produtos,
                            r.impostos, st, r.cabecalho);

    // 4. Typed totals must agree with the lines.
    if (st.sCalcularImpostos == QLatin1String("N")) {
        Decimal ipi;
        for (const LinhaCalculo& l : linhas)
            ipi += l.vlIpi;
        st.nValorIPI = ipi;
        if (cab.vlIpi != ipi) {
            if (!decisoes.alterarTotalDigitado(QStringLiteral("O Valor do IPI informado não confere.\rValor calculado = ")
                                               + shared::formatMasked(ipi, QStringLiteral("R$###,###,##0.00"))
                                               + QStringLiteral("\r") + QStringLiteral("Alterar o valor do IPI?")))
                recusa(QString(), Icon::None, 0, false, true);
            r.cabecalho.vlIpiDigitado = ipi;
        }
        if (cab.vlProdutos != st.cSomaTotalProdutos) {
            if (!decisoes.alterarTotalDigitado(
                    QStringLiteral("O Valor dos Produtos informado não confere.\rValor calculado = ")
                    + shared::formatMasked(st.cSomaTotalProdutos, QStringLiteral("R$###,###,##0.00"))
                    + QStringLiteral("\r") + QStringLiteral("Alterar o Valor dos Produtos?")))
                recusa(QString(), Icon::None, 0, false, true);
            r.cabecalho.vlProdutosDigitado = st.cSomaTotalProdutos;
        }
    }
}

}  // namespace

ResultadoCalculo ValidarProdutosCalculo(const DocumentoCalculo& documento, ConsultasFiscais& consultas,
                                        DecisoesCalculo& decisoes)
{
    ResultadoCalculo r;
    Passo passo{documento, consultas, decisoes, r, documento.cabecalho, documento.linhas, {}, {}, {}};
    // Lines whose indicators were never filled read as final consumption
    // and no fixed commission.
    for (LinhaCalculo& l : passo.linhas)
        if (l.ctRevendedor.isEmpty())
            l.ctRevendedor = QStringLiteral("C");
    try {
        passo.abertura();
        for (LinhaCalculo& l : passo.linhas) {
            passo.produtos.push_back(passo.produto(l.idProduto));
            passo.linha(l, passo.produtos.back());
        }
        passo.encerramento();
    } catch (const RecusaLancada& e) {
        r.recusa = e.recusa;
    }
    return r;
}

QString CompletaZerosParcela(int numero, int referencia)
{
    return QString::number(numero).rightJustified(QString::number(referencia).size(), QLatin1Char('0'));
}

}  // namespace fiscal
