#include "commercial/UnCapturaDI.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/net/Http.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncoes.h"
#include "shared/UnNumeros.h"
#include "shared/UnProgressoGeral.h"
#include "shared/UnSegredo.h"
#include "shared/UnTexto.h"
#include "shared/UnWeb.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>

#include <cmath>

namespace commercial {

using platform::Decimal;
using platform::db::Rows;
using platform::db::Transaction;
using platform::ui::Icon;

namespace {

const QString& falhaCaptura()
{
    static const QString texto = QStringLiteral("Não foi possivel capturar esta DI");
    return texto;
}

// Closes the general progress however the step ends.
struct ProgressoDI {
    ProgressoDI() { MostraProgressoGeral(); }
    ~ProgressoDI() { FechaProgressoGeral(); }
    ProgressoDI(const ProgressoDI&) = delete;
    ProgressoDI& operator=(const ProgressoDI&) = delete;
};

// "###,##0" of a count.
QString contagem(int n) { return Decimal(n).toBrazilian(0); }

QVariant decimalOuNulo(const std::optional<Decimal>& v) { return v ? platform::db::dec(*v) : QVariant(); }
QVariant duasCasas(const std::optional<Decimal>& v) { return v ? platform::db::dec(Arredonda(*v, 2)) : QVariant(); }

// --- reading the answer -----------------------------------------------------------------------------

// Reads one product object; a value that is not what its key holds is
// refused naming the key and the product.
class LeitorProduto {
public:
    LeitorProduto(const QJsonObject& o, int numero) : o_(o), numero_(numero) {}

    QString texto(const char* chave) const
    {
        const QJsonValue v = o_.value(QLatin1String(chave));
        if (v.isString())
            return v.toString();
        if (v.isDouble())
            return QString::number(v.toDouble(), 'g', 17);
        return QString();
    }

    std::optional<Decimal> numero(const char* chave) const
    {
        const QJsonValue v = o_.value(QLatin1String(chave));
        if (v.isDouble()) {
            if (std::abs(v.toDouble()) >= 1e14)
                recusa(chave, texto(chave));
            return Decimal::fromDouble(v.toDouble());
        }
        if (!v.isString())
            return std::nullopt;
        const QString s = v.toString().trimmed();
        if (s.isEmpty() || s.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0)
            return std::nullopt;
        // A decimal comma makes the points thousands separators; without a
        // comma the point is the decimal separator.
        const std::optional<Decimal> d = Decimal::parseSql(s.contains(QLatin1Char(',')) ? TrocaVirgulaPorPonto(s) : s);
        if (!d)
            recusa(chave, s);
        return d;
    }

    int inteiro(const char* chave) const
    {
        const std::optional<int> n = inteiroOpcional(chave);
        if (!n)
            recusa(chave, texto(chave));
        return *n;
    }

    std::optional<int> inteiroOpcional(const char* chave) const
    {
        const QJsonValue v = o_.value(QLatin1String(chave));
        if (v.isDouble()) {
            const double d = v.toDouble();
            if (d != double(qint64(d)) || d < 0 || d > 2147483647.0)
                recusa(chave, texto(chave));
            return int(d);
        }
        const QString s = v.toString().trimmed();
        if (!v.isString() || s.isEmpty() || s.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0)
            return std::nullopt;
        static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,9}$"));
        if (!digitos.match(s).hasMatch())
            recusa(chave, s);
        return s.toInt();
    }

    QDate data(const char* chave) const
    {
        const QString s = texto(chave).trimmed();
        if (s.isEmpty() || s.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0)
            return QDate();
        const QDate d = QDate::fromString(s, QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid())
            recusa(chave, s);
        return d;
    }

    [[noreturn]] void recusa(const char* chave, const QString& valor) const
    {
        platform::ui::refuse(falhaCaptura() + QStringLiteral(": o valor \"%1\" de \"%2\" no produto %3 da DI não é válido.")
                                                  .arg(valor, QLatin1String(chave))
                                                  .arg(numero_),
                             Icon::Error);
    }

private:
    const QJsonObject& o_;
    int numero_;
};

}  // namespace

QString ProdutoDI::codigo() const
{
    const QString d = descricao.trimmed();
    const qsizetype branco = d.indexOf(QLatin1Char(' '));
    return branco < 0 ? QString() : d.left(branco).trimmed();
}

DeclaracaoDI LeRespostaDI(const QByteArray& utf8)
{
    QJsonParseError erro;
    const QJsonDocument doc = QJsonDocument::fromJson(utf8, &erro);
    if (erro.error != QJsonParseError::NoError || !doc.isArray() || doc.array().isEmpty())
        platform::ui::refuse(falhaCaptura() + QStringLiteral(": o conteúdo recebido não é uma lista de produtos da DI."),
                             Icon::Error);
    DeclaracaoDI di;
    const QJsonArray lista = doc.array();
    int numero = 0;
    for (const QJsonValue& v : lista) {
        ++numero;
        if (!v.isObject())
            platform::ui::refuse(
                falhaCaptura() + QStringLiteral(": o produto %1 da DI não é um objeto.").arg(numero), Icon::Error);
        const QJsonObject o = v.toObject();
        const LeitorProduto l(o, numero);
        ProdutoDI p;
        p.descricao = l.texto("descricao_mercadoria");
        p.adicao = l.inteiro("adicao");
        p.itemAdicao = l.inteiro("item_adicao");
        const std::optional<Decimal> quantidade = l.numero("quantidade");
        // The item keeps its quantity below a million (numeric(9,3)).
        if (!quantidade || *quantidade <= Decimal(0) || *quantidade >= Decimal(1000000))
            l.recusa("quantidade", l.texto("quantidade"));
        p.quantidade = *quantidade;
        p.valorAduaneiro = l.numero("valor_aduaneiro");
        p.valorII = l.numero("valor_ii");
        p.baseIPI = l.numero("base_calculo_ipi");
        p.aliquotaIPI = l.numero("ipi_aliquota");
        p.valorIPI = l.numero("valor_ipi");
        p.basePIS = l.numero("base_calculo_pis");
        p.aliquotaPIS = l.numero("pis_pasep_aliquota");
        p.valorPIS = l.numero("valor_pis_pasep");
        p.aliquotaCOFINS = l.numero("cofins_aliquota");
        p.valorCOFINS = l.numero("valor_cofins");
        p.pesoLiquido = l.numero("peso_liquido");
        // Amounts, rates and weights the item's columns can hold (numeric(18,4) at the most).
        for (const char* chave : {"valor_aduaneiro", "valor_ii", "base_calculo_ipi", "ipi_aliquota", "valor_ipi", "base_calculo_pis",
                                  "pis_pasep_aliquota", "valor_pis_pasep", "cofins_aliquota", "valor_cofins", "peso_liquido"})
            if (const std::optional<Decimal> v = l.numero(chave); v && (*v >= Decimal::fromInt64(100000000000000LL) ||
                                                                         *v <= Decimal::fromInt64(-100000000000000LL)))
                l.recusa(chave, l.texto(chave));
        p.ncm = l.texto("ncm").trimmed();
        p.fornecedor = l.texto("fornecedor");
        p.cnpjImportador = l.texto("cnpj_importador").trimmed();
        p.numeroDI = l.texto("di").trimmed();
        p.dataRegistro = l.data("di_registro");
        p.dataDesembaraco = l.data("di_desembaraco");
        p.localDesembaraco = l.texto("nome_local_desembaraco").trimmed();
        p.codigoFormaImportacao = l.inteiroOpcional("codigo_forma_importacao");
        p.viaTransporte = l.texto("nome_via_transporte").trimmed();
        di.produtos.push_back(std::move(p));
    }
    return di;
}

// --- the answer's source ------------------------------------------------------------------------------

bool ArquivoRespostaDI(const QString& caminho)
{
    return QFileInfo(caminho).fileName().endsWith(QLatin1String(".json"), Qt::CaseInsensitive);
}

QString EnderecoServicoDI() { return shared::settingValue(QStringLiteral("ServicoDI/Endereco")).trimmed(); }

QString TokenServicoDI(Transaction& tr)
{
    const QString guardado = platform::db::scalarOr<QString>(
        tr, QStringLiteral("select DS_TOKEN_SERVICO_DI from tab_parametro where ID_PARAMETRO = 1"), {}, QString());
    return shared::decifraSegredo(guardado.trimmed()).trimmed();
}

QByteArray EnviaDIConversao(const QString& arquivo, int segundosLimite)
{
    QString base = EnderecoServicoDI();
    const QString token = base.isEmpty() ? QString() : TokenServicoDI(transacaoGeral());
    if (base.isEmpty() || token.isEmpty())
        platform::ui::refuse(QStringLiteral("O serviço de conversão da DI não está configurado: somente arquivos JSON"
                                            " (.json) podem ser capturados."),
                             Icon::Error);
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    if (!base.contains(QLatin1String("://")))
        base.prepend(QStringLiteral("https://"));
    platform::net::HttpOptions opcoes = shared::webOptions();
    opcoes.timeoutSeconds = segundosLimite;
    const platform::net::HttpResult r = platform::net::httpPostForm(
        base + QStringLiteral("/api/di/enviar_di"), QStringLiteral("arquivo"), arquivo, QStringLiteral("application/xml"),
        {{QStringLiteral("token"), token}}, opcoes);
    if (!r.completed)
        platform::ui::refuse(falhaCaptura() + QStringLiteral(": ") + r.error, Icon::Error);
    if (r.status < 200 || r.status > 299)
        platform::ui::refuse(falhaCaptura() + QStringLiteral(": ") + QString::number(r.status) + QLatin1Char(' ') + r.reason,
                             Icon::Error);
    static const QRegularExpression erro(QStringLiteral("\"error\"\\s*:\\s*true"));
    if (erro.match(QString::fromUtf8(r.body)).hasMatch())
        platform::ui::refuse(falhaCaptura(), Icon::Error);
    return r.body;
}

QByteArray CarregaArquivoDI(const QString& caminho, int segundosLimite)
{
    ProgressoDI progresso;
    IniciaProgressoGeral(QStringLiteral("Aguarde ..."), QStringLiteral("Baixando dados da DI..."),
                         QStringLiteral("Aguarde o processamento..."), 1, 2);
    QByteArray resposta;
    if (ArquivoRespostaDI(caminho)) {
        QFile f(caminho);
        if (!f.open(QIODevice::ReadOnly))
            platform::ui::refuse(falhaCaptura() + QStringLiteral(": ") + f.errorString(), Icon::Error);
        resposta = f.readAll();
    } else {
        resposta = EnviaDIConversao(caminho, segundosLimite);
    }
    IncrementaProgressoGeral();
    return resposta;
}

// --- the rounding matrix ----------------------------------------------------------------------------

QString MatrizValoresDI::coluna(int linha)
{
    static const char* const colunas[kLinhas] = {"vl_total", "vl_imposto_importacao", "vl_base_ipi", "vl_ipi",
                                                 "vl_bc_pis", "vl_pis", "vl_cofins"};
    return QLatin1String(colunas[linha]);
}

void MatrizValoresDI::acumula(int linha, const std::optional<Decimal>& valor, int idItem)
{
    if (!valor)
        return;
    Valores& l = linhas_[size_t(linha)];
    l.recebido += *valor;
    l.arredondado += Arredonda(*valor, 2);
    // Strictly greater: among equal values the item captured first keeps it.
    if (*valor > l.maior) {
        l.maior = *valor;
        l.itemMaior = idItem;
    }
}

void MatrizValoresDI::acumula(const ProdutoDI& p, int idItem)
{
    acumula(Aduaneiro, p.valorAduaneiro, idItem);
    acumula(ImpostoImportacao, p.valorII, idItem);
    acumula(BaseIPI, p.baseIPI, idItem);
    acumula(ValorIPI, p.valorIPI, idItem);
    acumula(BasePIS, p.basePIS, idItem);
    acumula(ValorPIS, p.valorPIS, idItem);
    acumula(ValorCOFINS, p.valorCOFINS, idItem);
}

bool MatrizValoresDI::calculaDiferencas()
{
    bool alguma = false;
    for (Valores& l : linhas_) {
        l.diferenca = l.arredondado - Arredonda(l.recebido, 2);
        alguma = alguma || l.diferenca != Decimal(0);
    }
    return alguma;
}

namespace {

// Takes the amount off the item's column; for the PIS base the COFINS base
// follows it.
void ajustaValorItem(Transaction& tr, int linha, int idItem, Decimal valor)
{
    const QString coluna = MatrizValoresDI::coluna(linha);
    platform::db::exec(tr,
                       QStringLiteral("update mov_nf_comercio_item set %1 = %1 - :valor where id_nf_comercio_item = :item")
                           .arg(coluna),
                       {{QStringLiteral("valor"), platform::db::dec(valor)}, {QStringLiteral("item"), idItem}});
    if (linha == MatrizValoresDI::BasePIS)
        platform::db::exec(tr,
                           QStringLiteral("update mov_nf_comercio_item set vl_bc_cofins = vl_bc_pis"
                                          " where id_nf_comercio_item = :item"),
                           {{QStringLiteral("item"), idItem}});
}

void atualizaTotaisDI(Transaction& tr, int idNfComercio, const MatrizValoresDI& m)
{
    auto total = [&m](int linha) { return platform::db::dec(Arredonda(m[linha].recebido, 2)); };
    platform::db::exec(tr,
                       QStringLiteral("update mov_nf_comercio mc set mc.VL_PRODUTOS = :produtos,"
                                      " mc.vl_imposto_importacao = :ii, mc.VL_IPI = :ipi, mc.vl_pis = :pis,"
                                      " mc.vl_cofins = :cofins where mc.id_nf_comercio = :id"),
                       {{QStringLiteral("produtos"), total(MatrizValoresDI::Aduaneiro)},
                        {QStringLiteral("ii"), total(MatrizValoresDI::ImpostoImportacao)},
                        {QStringLiteral("ipi"), total(MatrizValoresDI::ValorIPI)},
                        {QStringLiteral("pis"), total(MatrizValoresDI::ValorPIS)},
                        {QStringLiteral("cofins"), total(MatrizValoresDI::ValorCOFINS)},
                        {QStringLiteral("id"), idNfComercio}});
    // Nulls count as 0, as the dialog's save counts them.
    platform::db::exec(tr,
                       QStringLiteral("update mov_nf_comercio mc set mc.VL_OUT_DESPESAS ="
                                      " Coalesce(mc.VL_IMPOSTO_IMPORTACAO, 0) + Coalesce(mc.VL_PIS, 0)"
                                      " + Coalesce(mc.VL_COFINS, 0) + Coalesce(mc.VL_AFRMM_IMP, 0)"
                                      " + Coalesce(mc.VL_DESPESAS_NACIONALIZACAO, 0) where mc.id_nf_comercio = :id"),
                       {{QStringLiteral("id"), idNfComercio}});
}

}  // namespace

void AjustaArredondamentoDI(Transaction& tr, int idNfComercio, MatrizValoresDI& m)
{
    if (!m.calculaDiferencas())
        return;
    ProgressoDI progresso;
    platform::ui::messageBox(QStringLiteral("Aviso: Existe uma pequena diferença no arredondamento de alguns valores"
                                            " totais desta DI. Isto é normal e será ajustado automaticamente pelo"
                                            " sistema."),
                             Icon::Warning);
    struct Item {
        int id;
        std::array<Decimal, MatrizValoresDI::kLinhas> valores;
    };
    std::vector<Item> itens;
    for (Rows r = platform::db::open(tr,
                                     QStringLiteral("select mci.id_nf_comercio_item, mci.vl_total, mci.vl_imposto_importacao,"
                                                    " mci.vl_base_ipi, mci.vl_ipi, mci.vl_bc_pis, mci.vl_pis, mci.vl_cofins"
                                                    " from mov_nf_comercio_item mci where mci.id_nf_comercio = :id"
                                                    " order by mci.id_nf_comercio_item"),
                                     {{QStringLiteral("id"), idNfComercio}});
         !r.eof(); r.next()) {
        Item item{r[0].asInteger(), {}};
        for (int linha = 0; linha < MatrizValoresDI::kLinhas; ++linha)
            item.valores[size_t(linha)] = r[linha + 1].asDecimal();
        itens.push_back(item);
    }
    IniciaProgressoGeral(QStringLiteral("Aguarde ..."), QStringLiteral("Ajustando valores..."),
                         QStringLiteral("Aguarde o processamento..."), 1, int(itens.size()));
    // Each item takes its share of each difference, in proportion to its
    // own value against the sum of the rounded values.
    for (const Item& item : itens) {
        for (int linha = 0; linha < MatrizValoresDI::kLinhas; ++linha) {
            MatrizValoresDI::Valores& l = m[linha];
            const Decimal x = item.valores[size_t(linha)];
            if (l.diferenca == Decimal(0) || x <= Decimal(0) || l.arredondado == Decimal(0))
                continue;
            const Decimal parte = Arredonda(l.diferenca * x / l.arredondado, 2);
            l.partes += parte;
            if (parte != Decimal(0))
                ajustaValorItem(tr, linha, item.id, parte);
        }
        IncrementaProgressoGeral();
    }
    // What the shares leave goes to the item with the largest value.
    for (int linha = 0; linha < MatrizValoresDI::kLinhas; ++linha) {
        MatrizValoresDI::Valores& l = m[linha];
        l.resto = l.diferenca - l.partes;
        if (l.resto != Decimal(0))
            ajustaValorItem(tr, linha, l.itemMaior, l.resto);
    }
    atualizaTotaisDI(tr, idNfComercio, m);
}

// --- the capture -------------------------------------------------------------------------------------

namespace {

class Captura {
public:
    Captura(Transaction& tr, int id) : tr_(tr), id_(id) {}

    // The own company's CNPJ against the importer's; false when the user
    // stops.
    bool confirmaImportador(const ProdutoDI& primeiro)
    {
        const QString nossa = platform::db::scalarOr<QString>(
            tr_,
            QStringLiteral("select emp.no_cnpj_cpf from mov_nf_comercio mc inner join cad_pessoa emp on"
                           " (emp.id_pessoa = mc.id_empresa) where mc.id_nf_comercio = :id"),
            {{QStringLiteral("id"), id_}}, QString());
        if (nossa == primeiro.cnpjImportador)
            return true;
        return platform::ui::messageBox(QStringLiteral("O CNPJ (") + FormataCNPJCPF(primeiro.cnpjImportador)
                                            + QStringLiteral(") do importador desta DI não confere com o CNPJ (")
                                            + FormataCNPJCPF(nossa)
                                            + QStringLiteral(") da Nossa Zodurad deste documento. Continuar a captura"
                                                             " dos dados desta DI?"),
                                        Icon::Warning, platform::ui::Yes | platform::ui::No)
               == platform::ui::Yes;
    }

    void limpaAdicoes()
    {
        platform::db::exec(tr_,
                           QStringLiteral("update mov_nf_comercio_item mci set mci.no_adicao = null,"
                                          " mci.no_item_adicao = null where mci.id_nf_comercio = :id"),
                           {{QStringLiteral("id"), id_}});
        const Rows r = platform::db::firstRow(
            tr_,
            QStringLiteral("select emp.nm_pessoa, emp.ct_categoria from mov_nf_comercio mc inner join cad_pessoa emp on"
                           " (emp.id_pessoa = mc.ID_DESTINATARIO_REMETENTE) where mc.id_nf_comercio = :id"),
            {{QStringLiteral("id"), id_}});
        if (!r.eof()) {
            fornecedor_ = r[0].asString();
            categoria_ = r[1].asString().trimmed();
        }
    }

    bool fornecedorDiferente(const ProdutoDI& p) const
    {
        return fornecedor_.toUpper().compare(p.fornecedor.toUpper(), Qt::CaseInsensitive) != 0;
    }

    // An item of this product not bound yet in this run: same name and
    // quantity, its addition numbers this product's or empty.
    int localizaItem(const ProdutoDI& p)
    {
        return platform::db::scalarOr<int>(
            tr_,
            QStringLiteral("select first 1 mci.id_nf_comercio_item from mov_nf_comercio_item mci inner join cad_produto cp"
                           " on (cp.id_produto = mci.id_produto) where mci.id_nf_comercio = :id"
                           " and mci.qt_produto = :qt and mci.NM_PRODUTO = :nome"
                           " and ((mci.NO_ADICAO = :adicao) or (mci.NO_ADICAO is null) or (mci.NO_ADICAO = 0))"
                           " and ((mci.NO_ITEM_ADICAO = :item) or (mci.NO_ITEM_ADICAO is null) or (mci.NO_ITEM_ADICAO = 0))"
                           " order by mci.id_nf_comercio_item"),
            {{QStringLiteral("id"), id_},
             {QStringLiteral("qt"), platform::db::dec(p.quantidade)},
             {QStringLiteral("nome"), p.descricao.trimmed().left(120).trimmed()},
             {QStringLiteral("adicao"), p.adicao},
             {QStringLiteral("item"), p.itemAdicao}},
            0);
    }

    // A new item of the product of that code, or of the placeholder
    // product -99 when no product has it.
    int incluiItem(const ProdutoDI& p, bool& placeholder)
    {
        const QString codigo = p.codigo();
        int produto = codigo.isEmpty() ? 0
                                       : platform::db::scalarOr<int>(
                                             tr_, QStringLiteral("select first 1 id_produto from cad_produto where cd_produto = :cd"),
                                             {{QStringLiteral("cd"), codigo}}, 0);
        placeholder = produto == 0;
        if (placeholder)
            produto = -99;
        return platform::db::scalarOr<int>(
            tr_,
            QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, QT_PRODUTO,"
                           " VL_UNITARIO, VL_TOTAL, PO_COMISSAO, ST_MANTER_COMISSAO, ST_MANTER_PRECO, ST_FIXAR_CFOP,"
                           " CT_REVENDEDOR) values (:id, :produto, :nome, :qt, 0, 0, 0, 'N', 'N', 'N', :categoria)"
                           " returning ID_NF_COMERCIO_ITEM"),
            {{QStringLiteral("id"), id_},
             {QStringLiteral("produto"), produto},
             {QStringLiteral("nome"), p.descricao.trimmed().left(100).trimmed()},
             {QStringLiteral("qt"), platform::db::dec(p.quantidade)},
             {QStringLiteral("categoria"), categoria_.isEmpty() ? QVariant() : QVariant(categoria_)}},
            0);
    }

    bool ncmDiferente(int idItem, const ProdutoDI& p)
    {
        const QString ncm = platform::db::scalarOr<QString>(
            tr_,
            QStringLiteral("select cp.DS_CODIGO_IPI from mov_nf_comercio_item mci inner join cad_produto cp on"
                           " (cp.id_produto = mci.id_produto) where mci.id_nf_comercio_item = :item"),
            {{QStringLiteral("item"), idItem}}, QString());
        return RemovePontos(ncm.trimmed()) != p.ncm;
    }

    void capturaProduto(int idItem, const ProdutoDI& p)
    {
        const QString descricao = p.descricao.trimmed();
        std::optional<Decimal> unitario;
        if (p.valorAduaneiro)
            unitario = Arredonda(*p.valorAduaneiro / p.quantidade, 4);
        platform::db::exec(
            tr_,
            QStringLiteral("update mov_nf_comercio_item mci set mci.no_adicao = :adicao, mci.no_item_adicao = :item_adicao,"
                           " mci.NM_PRODUTO = :nome, mci.TX_ESPECIFICACOES = :especificacoes, mci.VL_TOTAL = :total,"
                           " mci.VL_UNITARIO = :unitario, mci.VL_BC_IMPOSTO_IMPORTACAO = :bc_ii,"
                           " mci.VL_IMPOSTO_IMPORTACAO = :ii, mci.VL_BASE_IPI = :bc_ipi, mci.PO_ALIQ_IPI = :po_ipi,"
                           " mci.VL_IPI = :ipi, mci.VL_BC_PIS = :bc_pis, mci.PO_PIS = :po_pis, mci.VL_PIS = :pis,"
                           " mci.VL_BC_COFINS = :bc_cofins, mci.PO_COFINS = :po_cofins, mci.VL_COFINS = :cofins"
                           " where mci.id_nf_comercio_item = :id"),
            {{QStringLiteral("adicao"), p.adicao},
             {QStringLiteral("item_adicao"), p.itemAdicao},
             {QStringLiteral("nome"), descricao.left(120).trimmed()},
             {QStringLiteral("especificacoes"), descricao},
             {QStringLiteral("total"), duasCasas(p.valorAduaneiro)},
             {QStringLiteral("unitario"), decimalOuNulo(unitario)},
             {QStringLiteral("bc_ii"), duasCasas(p.valorAduaneiro)},
             {QStringLiteral("ii"), duasCasas(p.valorII)},
             {QStringLiteral("bc_ipi"), duasCasas(p.baseIPI)},
             {QStringLiteral("po_ipi"), duasCasas(p.aliquotaIPI)},
             {QStringLiteral("ipi"), duasCasas(p.valorIPI)},
             {QStringLiteral("bc_pis"), duasCasas(p.basePIS)},
             {QStringLiteral("po_pis"), duasCasas(p.aliquotaPIS)},
             {QStringLiteral("pis"), duasCasas(p.valorPIS)},
             {QStringLiteral("bc_cofins"), duasCasas(p.basePIS)},
             {QStringLiteral("po_cofins"), duasCasas(p.aliquotaCOFINS)},
             {QStringLiteral("cofins"), duasCasas(p.valorCOFINS)},
             {QStringLiteral("id"), idItem}});
        capturaCabecalho(p);
        if (p.pesoLiquido)
            peso_ += *p.pesoLiquido;
        matriz.acumula(p, idItem);
    }

    void atualizaTotaisDocumento()
    {
        const Rows s = platform::db::firstRow(
            tr_,
            QStringLiteral("select Coalesce(sum(mci.vl_pis), 0), Coalesce(sum(mci.vl_cofins), 0),"
                           " Coalesce(sum(mci.VL_IPI), 0), Coalesce(sum(mci.VL_TOTAL), 0),"
                           " Coalesce(sum(mci.vl_imposto_importacao), 0) from mov_nf_comercio_item mci"
                           " where mci.id_nf_comercio = :id"),
            {{QStringLiteral("id"), id_}});
        platform::db::exec(tr_,
                           QStringLiteral("update mov_nf_comercio mc set mc.VL_TOTAL_PESO_LIQ = :peso,"
                                          " CT_CALCULAR_PESO = 'S', mc.VL_IPI = :ipi, mc.vl_pis = :pis,"
                                          " mc.vl_cofins = :cofins, mc.VL_PRODUTOS = :produtos,"
                                          " mc.vl_imposto_importacao = :ii where mc.id_nf_comercio = :id"),
                           {{QStringLiteral("peso"), platform::db::dec(Arredonda(peso_, 2))},
                            {QStringLiteral("ipi"), platform::db::dec(Arredonda(s[2].asDecimal(), 2))},
                            {QStringLiteral("pis"), platform::db::dec(Arredonda(s[0].asDecimal(), 2))},
                            {QStringLiteral("cofins"), platform::db::dec(Arredonda(s[1].asDecimal(), 2))},
                            {QStringLiteral("produtos"), platform::db::dec(Arredonda(s[3].asDecimal(), 2))},
                            {QStringLiteral("ii"), platform::db::dec(Arredonda(s[4].asDecimal(), 2))},
                            {QStringLiteral("id"), id_}});
    }

    int itensDocumento()
    {
        return platform::db::scalarOr<int>(
            tr_, QStringLiteral("select count(*) from mov_nf_comercio_item where id_nf_comercio = :id"),
            {{QStringLiteral("id"), id_}}, 0);
    }

    int itensSemAdicao()
    {
        return platform::db::scalarOr<int>(
            tr_,
            QStringLiteral("select count(*) from mov_nf_comercio_item mci where mci.id_nf_comercio = :id"
                           " and ((mci.no_item_adicao is null) or (mci.no_item_adicao = 0))"),
            {{QStringLiteral("id"), id_}}, 0);
    }

    MatrizValoresDI matriz;

private:
    // The declaration's header into the document; a route the list does
    // not know keeps the document's.
    void capturaCabecalho(const ProdutoDI& p)
    {
        QVariant forma;
        if (p.codigoFormaImportacao) {
            const int idForma = platform::db::scalarOr<int>(
                tr_,
                QStringLiteral("select first 1 id_opcao_tabela from tab_opcao_tabela where id_tabela = 80"
                               " and cd_opcao_tabela = :cd"),
                {{QStringLiteral("cd"), QString::number(*p.codigoFormaImportacao)}}, 0);
            if (idForma != 0)
                forma = idForma;
        }
        if (forma.isNull() && !formaAvisada_) {
            formaAvisada_ = true;
            platform::ui::messageBox(
                QStringLiteral("A forma de importação \"%1\" desta DI não consta da lista de formas de importação:"
                               " informe-a nas Informações para Importação.")
                    .arg(p.codigoFormaImportacao ? QString::number(*p.codigoFormaImportacao) : QString()),
                Icon::Warning);
        }
        int via = 0;
        if (!p.viaTransporte.isEmpty())
            via = platform::db::scalarOr<int>(
                tr_,
                QStringLiteral("select first 1 id_opcao_tabela from tab_opcao_tabela where id_tabela = 79"
                               " and Lower(ds_opcao_tabela) like :nome order by id_opcao_tabela desc"),
                {{QStringLiteral("nome"), QLatin1Char('%') + p.viaTransporte.toLower() + QLatin1Char('%')}}, 0);
        platform::db::exec(tr_,
                           QStringLiteral("update mov_nf_comercio mc set mc.DT_DI = :registro,"
                                          " mc.DT_DESEMBARACO = :desembaraco, mc.DS_DI = :di,"
                                          " mc.NM_LOCAL_DESEMBARACO = :local, mc.ID_INTERMEDIO_IMP = :forma,"
                                          " mc.ID_VIA_TRANSP_IMP = %1 where mc.id_nf_comercio = :id")
                               .arg(via != 0 ? QStringLiteral(":via") : QStringLiteral("mc.ID_VIA_TRANSP_IMP")),
                           [&] {
                               platform::db::Params params{
                                   {QStringLiteral("registro"),
                                    p.dataRegistro.isValid() ? QVariant(p.dataRegistro) : QVariant()},
                                   {QStringLiteral("desembaraco"),
                                    p.dataDesembaraco.isValid() ? QVariant(p.dataDesembaraco) : QVariant()},
                                   {QStringLiteral("di"), p.numeroDI.isEmpty() ? QVariant() : QVariant(p.numeroDI)},
                                   {QStringLiteral("local"),
                                    p.localDesembaraco.isEmpty() ? QVariant() : QVariant(p.localDesembaraco)},
                                   {QStringLiteral("forma"), forma}};
                               if (via != 0)
                                   params.emplace_back(QStringLiteral("via"), via);
                               params.emplace_back(QStringLiteral("id"), id_);
                               return params;
                           }());
    }

    Transaction& tr_;
    int id_;
    QString fornecedor_;
    QString categoria_;
    Decimal peso_;
    bool formaAvisada_ = false;
};

}  // namespace

ResultadoCapturaDI CapturaDadosDI(int idNfComercio, const DeclaracaoDI& di)
{
    ResultadoCapturaDI res;
    if (di.produtos.empty())
        platform::ui::refuse(falhaCaptura(), Icon::Error);
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    // Only an open document takes a capture (another workstation may have
    // calculated or printed it since the dialog was opened).
    if (platform::db::scalarOr<int>(tr, QStringLiteral("select ID_ST_NF from mov_nf_comercio where id_nf_comercio = :id"),
                                    {{QStringLiteral("id"), idNfComercio}}, 0)
        != 1)
        platform::ui::refuse(falhaCaptura() + QStringLiteral(": o documento não está aberto."), Icon::Error);
    Captura c(tr, idNfComercio);
    // Asked before anything is written: "No" leaves the document as it was.
    if (!c.confirmaImportador(di.produtos.front()))
        throw platform::SilentAbort();
    {
        ProgressoDI progresso;
        c.limpaAdicoes();
        c.matriz.zera();
        IniciaProgressoGeral(QStringLiteral("Aguarde ..."), QStringLiteral("Analisando produtos da DI..."),
                             QStringLiteral("Aguarde o processamento..."), 1, int(di.produtos.size()));
        for (const ProdutoDI& p : di.produtos) {
            if (c.fornecedorDiferente(p)) {
                ++res.fornecedorDiferente;
                continue;
            }
            bool placeholder = false;
            int item = c.localizaItem(p);
            if (item == 0)
                item = c.incluiItem(p, placeholder);
            if (item != 0) {
                ++res.capturados;
                if (!placeholder && c.ncmDiferente(item, p))
                    platform::ui::messageBox(QStringLiteral("O produto com código ") + p.codigo()
                                                 + QStringLiteral(" desta DI será capturado, porém o NCM ") + p.ncm
                                                 + QStringLiteral(" que consta na DI não confere com o cadastro deste"
                                                                  " produto."),
                                             Icon::Warning);
                c.capturaProduto(item, p);
            }
            IncrementaProgressoGeral();
        }
        c.atualizaTotaisDocumento();
    }
    if (res.fornecedorDiferente >= 1)
        platform::ui::messageBox(QStringLiteral("ATENÇÃO: Existem ") + contagem(res.fornecedorDiferente)
                                     + QStringLiteral(" itens nesta DI que não foram capturados pois não pertencem ao"
                                                      " mesmo fornecedor deste documento."),
                                 Icon::Error);
    const int itens = c.itensDocumento();
    if (itens > res.capturados) {
        res.itensForaDaDI = itens - res.capturados;
        platform::ui::messageBox(QStringLiteral("ATENÇÃO: Existem ") + contagem(res.itensForaDaDI)
                                     + QStringLiteral(" itens cadastrados neste documento que não fazem parte desta DI"
                                                      " e precisam ser excluídos antes da impressão desta NF-e."),
                                 Icon::Error);
    }
    if (c.itensSemAdicao() > 0) {
        // What was captured stays, so the items left without an addition
        // can be told apart; the spread waits for a complete capture.
        tr.commit();
        res.itensSemAdicao = true;
        platform::ui::messageBox(QStringLiteral("Alguns produtos deste documento não foram encontrados nesta DI. Exclua os"
                                                " produtos que ficaram sem o número da adição preenchido e faça"
                                                " novamente a captura dos dados da DI"),
                                 Icon::Error);
        return res;
    }
    res.ajustouArredondamento = c.matriz.calculaDiferencas();
    AjustaArredondamentoDI(tr, idNfComercio, c.matriz);
    tr.commit();
    platform::ui::messageBox(
        res.capturados >= 1
            ? QStringLiteral("Declaração de Importação capturada com sucesso. Foram capturados ") + contagem(res.capturados)
                  + QStringLiteral(" itens desta DI. Preencha as demais Informações para Importação antes de fazer e"
                                   " impressão da NF-e.")
            : QStringLiteral("Processamento concluído."),
        Icon::Warning);
    return res;
}

}  // namespace commercial
