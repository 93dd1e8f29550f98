#include "exchange/UnItensCapturaNFe.h"
#include "platform/core/Messages.h"
#include "shared/UnDatas.h"

#include "exchange/UnConversaoImportacao.h"
#include "platform/core/Format.h"
#include "platform/db/Keys.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "shared/UnCampoFixo.h"
#include "shared/UnFuncoes.h"
#include "shared/UnNumeros.h"

#include <QDateTime>

using platform::Decimal;
using platform::db::Params;
using platform::db::Transaction;

namespace exchange {

namespace {

QString txt(const ElementoXml* e, const char* caminho) { return TextoXml(e, QString::fromLatin1(caminho)).trimmed(); }
QVariant dec(const Decimal& v) { return platform::db::dec(v); }
QVariant textoOuNulo(const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); }

// The first child of imposto/ICMS, whichever group it is.
const ElementoXml* grupoIcms(const ElementoXml* imposto)
{
    const ElementoXml* icms = NoXmlCaminho(imposto, QStringLiteral("ICMS"));
    return icms && !icms->filhos.empty() ? icms->filhos.front().get() : nullptr;
}

void insereColunas(Transaction& tr, const QString& tabela, const Params& p)
{
    QStringList colunas, marcas;
    for (const auto& [nome, valor] : p) {
        colunas << nome;
        marcas << QLatin1Char(':') + nome;
    }
    platform::db::exec(tr,
                       QStringLiteral("insert into ") + tabela + QStringLiteral(" (") + colunas.join(QStringLiteral(", "))
                           + QStringLiteral(") values (") + marcas.join(QStringLiteral(", ")) + QLatin1Char(')'),
                       p);
}

// The supplier's code remembered for a product, once.
void gravaCodigoFornecedor(DocumentoCaptura& d, int idProduto, const QString& codigo)
{
    if (codigo.isEmpty()
        || platform::db::exists(d.tr,
                                QStringLiteral("select 1 from cad_produto_codigo where id_produto = :p and cd_produto = :c and "
                                               "ct_categoria = 'O' and id_proprietario = :o"),
                                {{QStringLiteral("p"), idProduto}, {QStringLiteral("c"), codigo}, {QStringLiteral("o"), d.idEmitente}}))
        return;
    const int id = int(platform::db::nextKey(d.tr, QStringLiteral("GEN_CAD_PRODUTO_CODIGO_ID")));
    insereColunas(d.tr, QStringLiteral("cad_produto_codigo"),
                  {{QStringLiteral("ID_PRODUTO_CODIGO"), id},
                   {QStringLiteral("ID_PRODUTO"), idProduto},
                   {QStringLiteral("ID_PROPRIETARIO"), d.idEmitente},
                   {QStringLiteral("CT_CATEGORIA"), QStringLiteral("O")},
                   {QStringLiteral("CD_PRODUTO"), codigo}});
}

struct ProdutoItem {
    int id = 0;
    QString nome;  // the item's name when it differs from xProd's rule
};

// The product of an item: the supplier's own code, the generic product for a
// supplier marked for it, or the picker. An own NF-e: the manufacturer's
// code, then our code, then (with the run's option) a new product, then the
// picker.
ProdutoItem produtoItem(DocumentoCaptura& d, const ElementoXml* prod, const ElementoXml* imposto, int origem)
{
    const QString codigo = txt(prod, "cProd").left(60).trimmed();
    auto porCodigo = [&d](const QString& sql, const QString& cod, int dono) {
        Params p{{QStringLiteral("cod"), cod}};
        if (dono != 0)
            p.emplace_back(QStringLiteral("dono"), dono);
        return platform::db::scalarOr<int>(d.tr, sql, p, 0);
    };
    const bool existeGenerico = platform::db::exists(d.tr, QStringLiteral("select 1 from cad_produto where id_produto = -99"));
    if (d.tipo == QLatin1String("Terceiro")) {
        if (const int id = porCodigo(QStringLiteral("select first 1 cpc.id_produto from cad_produto_codigo cpc join cad_produto prod on "
                                                    "prod.id_produto = cpc.id_produto where cpc.ct_categoria = 'O' and cpc.cd_produto = "
                                                    ":cod and cpc.id_proprietario = :dono order by cpc.id_produto_codigo"),
                                     codigo, d.idEmitente);
            id != 0)
            return {id, {}};
        if (existeGenerico
            && platform::db::scalarOr<QString>(d.tr, QStringLiteral("select st_generico_captura_xml from cad_pessoa where id_pessoa = :p"),
                                               {{QStringLiteral("p"), d.idEmitente}}, QString())
                   == QLatin1String("S"))
            return {-99, {}};
    } else {
        if (const int id = porCodigo(QStringLiteral("select first 1 cpc.id_produto from cad_produto_codigo cpc join cad_produto prod on "
                                                    "prod.id_produto = cpc.id_produto where cpc.ct_categoria = 'N' and "
                                                    "prod.cd_produto_fab = :cod order by cpc.id_produto_codigo"),
                                     codigo, 0);
            id != 0)
            return {id, {}};
        if (const int id = porCodigo(QStringLiteral("select first 1 cpc.id_produto from cad_produto_codigo cpc join cad_produto prod on "
                                                    "prod.id_produto = cpc.id_produto where cpc.ct_categoria = 'I' and "
                                                    "prod.cd_produto = :cod order by cpc.id_produto_codigo"),
                                     codigo, 0);
            id != 0)
            return {id, {}};
        if (d.opcoes.incluirProdutoNaoCadastrado)
            return {IncluirProdutoCaptura(d, prod, imposto, txt(prod, "xProd"), QStringLiteral("XML"), origem), {}};
    }
    PedidoProduto pedido;
    pedido.xml = d.informacoes;
    pedido.idFornecedor = d.idFornecedor;
    pedido.codigo = codigo;
    pedido.descricao = txt(prod, "xProd").left(120).trimmed();
    pedido.ncm = txt(prod, "NCM");
    pedido.unidade = txt(prod, "uCom").left(3).trimmed();
    pedido.precoUnitario = txt(prod, "vUnCom");
    pedido.cest = txt(prod, "CEST");
    pedido.existeGenerico = existeGenerico;
    pedido.tr = &d.tr;
    const Resposta<EscolhaProduto> r = d.decisoes.produto(pedido);
    if (!r.escolhida)
        throw RecusaCaptura(MensagemAbortoUsuario(d.opcoes.nomeUsuario));
    const EscolhaProduto& e = r.valor;
    if (e.generico) {
        if (!existeGenerico)
            throw RecusaCaptura(QStringLiteral("O produto genérico não está cadastrado."));
        if (e.fixarGenerico)
            platform::db::exec(d.tr, QStringLiteral("update cad_pessoa set st_generico_captura_xml = 'S' where id_pessoa = :p"),
                               {{QStringLiteral("p"), d.idEmitente}});
        // Fixed for the issuer, the item keeps its own name; for this item
        // only, the generic product's.
        return {-99, e.fixarGenerico ? QString()
                                     : platform::db::scalarOr<QString>(d.tr,
                                                                       QStringLiteral("select nm_produto from cad_produto where id_produto = -99"),
                                                                       {}, QString())};
    }
    if (!e.nomeNovo.isEmpty()) {
        if (const QString erro = ValidaNomeNovoProduto(d.tr, e.nomeNovo); !erro.isEmpty())
            throw RecusaCaptura(erro);
        const int id = IncluirProdutoCaptura(d, prod, imposto, e.nomeNovo, QStringLiteral("GEN"), origem);
        gravaCodigoFornecedor(d, id, codigo);
        return {id, {}};
    }
    if (e.idProduto == 0)
        throw RecusaCaptura(MensagemAbortoUsuario(d.opcoes.nomeUsuario));
    // Remembered for the supplier only with the run's option.
    if (d.opcoes.incluirProdutoNaoCadastrado)
        gravaCodigoFornecedor(d, e.idProduto, codigo);
    return {e.idProduto, {}};
}

QString categoriaRevenda(Transaction& tr, int idProduto)
{
    platform::db::Rows r = platform::db::open(tr,
                                              QStringLiteral("select tp.id_tipo_item_efd from cad_produto prod join tab_tipo_produto tp "
                                                             "on tp.id_tp_produto = prod.id_tp_produto where prod.id_produto = :p"),
                                              {{QStringLiteral("p"), idProduto}});
    if (r.eof())
        return QStringLiteral("C");
    return r[0].isNull() || r[0].asInteger() == 0 ? QStringLiteral("R") : QStringLiteral("C");
}

// The item's ICMS, IPI, PIS and COFINS columns.
void impostos(const ElementoXml* imposto, Params& p, int nItem)
{
    const ElementoXml* icms = grupoIcms(imposto);
    const QString orig = txt(icms, "orig");
    bool ok = true;
    const int origem = orig.isEmpty() ? 0 : orig.toInt(&ok);
    if (!ok)
        throw RecusaCaptura(QStringLiteral("Origem da mercadoria inválida no item %1: %2").arg(nItem).arg(orig));
    const QString nome = icms ? icms->nome : QString();
    const bool simples = nome.startsWith(QLatin1String("ICMSSN"));
    const QString csosn = txt(icms, "CSOSN");
    QString cst = simples ? orig + QStringLiteral("00") : orig + txt(icms, "CST");
    p.emplace_back(QStringLiteral("ID_ORIGEM_MERC"), origem);
    p.emplace_back(QStringLiteral("CD_SITUACAO_TRIBUTARIA"), csosn.isEmpty() && icms ? QVariant(cst) : QVariant());
    p.emplace_back(QStringLiteral("CD_CSOSN"), textoOuNulo(csosn));
    const bool valores = icms && !simples && nome != QLatin1String("ICMSST");
    auto v = [&](const char* tag) { return dec(valores ? ValorXml(icms, QString::fromLatin1(tag)) : Decimal()); };
    p.emplace_back(QStringLiteral("VL_BASE_TOTAL_ICMS"), v("vBC"));
    p.emplace_back(QStringLiteral("PO_ALIQ_ICMS"), v("pICMS"));
    p.emplace_back(QStringLiteral("PO_REDUCAO_ICMS"), v("pRedBC"));
    p.emplace_back(QStringLiteral("VL_ICMS"), v("vICMS"));
    p.emplace_back(QStringLiteral("VL_BASE_ICMS_SUBST"), v("vBCST"));
    p.emplace_back(QStringLiteral("PO_VAL_AGREGADO"), v("pMVAST"));
    p.emplace_back(QStringLiteral("PO_ICMS_SUBST"), v("pICMSST"));
    p.emplace_back(QStringLiteral("VL_ICMS_SUBST"), v("vICMSST"));
    const bool g51 = nome == QLatin1String("ICMS51");
    auto v51 = [&](const char* tag) { return dec(g51 ? ValorXml(icms, QString::fromLatin1(tag)) : Decimal()); };
    p.emplace_back(QStringLiteral("VL_ICMS_OP"), v51("vICMSOp"));
    p.emplace_back(QStringLiteral("PO_DIF_ICMS"), v51("pDif"));
    p.emplace_back(QStringLiteral("VL_ICMS_DIF"), v51("vICMSDif"));

    const ElementoXml* ipi = NoXmlCaminho(imposto, QStringLiteral("IPI"));
    const ElementoXml* ipiTrib = NoXmlCaminho(ipi, QStringLiteral("IPITrib"));
    const ElementoXml* ipiNT = NoXmlCaminho(ipi, QStringLiteral("IPINT"));
    p.emplace_back(QStringLiteral("CD_CST_IPI"),
                   ipiTrib ? txt(ipiTrib, "CST") : ipiNT ? txt(ipiNT, "CST") : QStringLiteral("99"));
    p.emplace_back(QStringLiteral("VL_BASE_IPI"), dec(ipiTrib ? ValorXml(ipiTrib, QStringLiteral("vBC")) : Decimal()));
    p.emplace_back(QStringLiteral("PO_ALIQ_IPI"), dec(ipiTrib ? ValorXml(ipiTrib, QStringLiteral("pIPI")) : Decimal()));
    p.emplace_back(QStringLiteral("VL_IPI"), dec(ipiTrib ? ValorXml(ipiTrib, QStringLiteral("vIPI")) : Decimal()));
    p.emplace_back(QStringLiteral("CD_ENQUADRAMENTO_IPI"), ipi ? textoOuNulo(txt(ipi, "cEnq")) : QVariant());

    struct Contribuicao {
        const char* grupo; const char* aliq; const char* nt; const char* p; const char* cst; const char* bc; const char* po; const char* vl;
        const char* tagP; const char* tagV;
    };
    for (const Contribuicao& c : {Contribuicao{"PIS", "PISAliq", "PISNT", "", "CD_CST_PIS", "VL_BC_PIS", "PO_PIS", "VL_PIS", "pPIS", "vPIS"},
                                  Contribuicao{"COFINS", "COFINSAliq", "COFINSNT", "", "CD_CST_COFINS", "VL_BC_COFINS", "PO_COFINS",
                                               "VL_COFINS", "pCOFINS", "vCOFINS"}}) {
        const ElementoXml* g = NoXmlCaminho(imposto, QString::fromLatin1(c.grupo));
        const ElementoXml* aliq = NoXmlCaminho(g, QString::fromLatin1(c.aliq));
        const ElementoXml* nt = NoXmlCaminho(g, QString::fromLatin1(c.nt));
        p.emplace_back(QString::fromLatin1(c.cst), aliq ? QVariant(txt(aliq, "CST")) : nt ? QVariant(txt(nt, "CST")) : QVariant());
        p.emplace_back(QString::fromLatin1(c.bc), dec(aliq ? ValorXml(aliq, QStringLiteral("vBC")) : Decimal()));
        p.emplace_back(QString::fromLatin1(c.po), dec(aliq ? ValorXml(aliq, QString::fromLatin1(c.tagP)) : Decimal()));
        p.emplace_back(QString::fromLatin1(c.vl), dec(aliq ? ValorXml(aliq, QString::fromLatin1(c.tagV)) : Decimal()));
    }
}

// The item's IBS/CBS row, when it has IBSCBS.
void ibsCbs(DocumentoCaptura& d, const ElementoXml* det, const ElementoXml* imposto, int idItem)
{
    const ElementoXml* ibs = NoXmlCaminho(imposto, QStringLiteral("IBSCBS"));
    if (!ibs)
        return;
    const ElementoXml* g = ibs->filho(QStringLiteral("gIBSCBS"));
    const ElementoXml* uf = NoXmlCaminho(g, QStringLiteral("gIBSUF"));
    const ElementoXml* mun = NoXmlCaminho(g, QStringLiteral("gIBSMun"));
    const ElementoXml* cbs = NoXmlCaminho(g, QStringLiteral("gCBS"));
    const ElementoXml* gov = NoXmlCaminho(g, QStringLiteral("gTribCompraGov"));
    const ElementoXml* ajuste = ibs->filho(QStringLiteral("gAjusteCompet"));
    const ElementoXml* ref = det->filho(QStringLiteral("DFeReferenciado"));
    Params p{{QStringLiteral("ID_NF_COMERCIO_ITEM"), idItem},
             {QStringLiteral("VL_ITEM"), dec(ValorXml(det, QStringLiteral("vItem")))}};
    const QString cst = txt(ibs, "CST");
    bool ok = false;
    const int cstNumero = cst.toInt(&ok);
    p.emplace_back(QStringLiteral("ID_CST_IBS_CBS"), ok ? QVariant(cstNumero) : QVariant());
    p.emplace_back(QStringLiteral("ID_CLASS_TRIB_IBS_CBS"),
                   platform::db::scalarOr<int>(d.tr,
                                               QStringLiteral("select first 1 id_class_trib_ibs_cbs from fix_class_trib_ibs_cbs "
                                                              "where cd_class_trib_ibs_cbs = :c"),
                                               {{QStringLiteral("c"), txt(ibs, "cClassTrib")}}, 0));
    auto poe = [&p](const ElementoXml* grupo, const char* tag, const char* coluna) {
        if (grupo)
            p.emplace_back(QString::fromLatin1(coluna), dec(ValorXml(grupo, QString::fromLatin1(tag))));
    };
    poe(g, "vBC", "VL_BC_IBS_CBS");
    poe(uf, "pIBSUF", "PO_ALIQUOTA_IBS_UF");
    poe(uf, "vIBSUF", "VL_IBS_UF");
    poe(mun, "pIBSMun", "PO_ALIQUOTA_IBS_MUN");
    poe(mun, "vIBSMun", "VL_IBS_MUN");
    poe(cbs, "pCBS", "PO_ALIQUOTA_CBS");
    poe(cbs, "vCBS", "VL_CBS");
    const ElementoXml* difUf = NoXmlCaminho(uf, QStringLiteral("gDif"));
    const ElementoXml* redUf = NoXmlCaminho(uf, QStringLiteral("gRed"));
    const ElementoXml* difMun = NoXmlCaminho(mun, QStringLiteral("gDif"));
    const ElementoXml* redMun = NoXmlCaminho(mun, QStringLiteral("gRed"));
    const ElementoXml* redCbs = NoXmlCaminho(cbs, QStringLiteral("gRed"));
    const ElementoXml* difCbs = NoXmlCaminho(cbs, QStringLiteral("gDif"));
    poe(difUf, "pDif", "PO_DIF_UF");
    poe(difUf, "vDif", "VL_DIF_UF");
    poe(redUf, "pRedAliq", "PO_RED_IBS");
    poe(redUf, "pAliqEfet", "PO_ALIQ_EFETIVA_IBS_UF");
    poe(difMun, "pDif", "PO_DIF_MUN");
    poe(difMun, "vDif", "VL_DIF_MUN");
    poe(redMun, "pAliqEfet", "PO_ALIQ_EFETIVA_IBS_MUN");
    poe(redCbs, "pRedAliq", "PO_RED_CBS");
    poe(redCbs, "pAliqEfet", "PO_ALIQ_EFETIVA_CBS");
    poe(difCbs, "pDif", "PO_DIF_CBS");
    poe(difCbs, "vDif", "VL_DIF_CBS");
    poe(gov, "pAliqIBSUF", "PO_IBS_UF_GOV");
    poe(gov, "vTribIBSUF", "VL_IBS_UF_GOV");
    poe(gov, "pAliqIBSMun", "PO_IBS_MUN_GOV");
    poe(gov, "vTribIBSMun", "VL_IBS_MUN_GOV");
    poe(gov, "pAliqCBS", "PO_CBS_GOV");
    poe(gov, "vTribCBS", "VL_CBS_GOV");
    if (ajuste) {
        // the competence as the column keeps it: "yyyy-mm"
        p.emplace_back(QStringLiteral("COMPET_APUR"), txt(ajuste, "competApur").left(7));
        poe(ajuste, "vIBS", "VL_IBS_APUR");
        poe(ajuste, "vCBS", "VL_CBS_APUR");
    }
    if (ref) {
        p.emplace_back(QStringLiteral("CHAVE_ACESSO_DFE_REF"), txt(ref, "chaveAcesso").left(44));
        bool okItem = false;
        const int nItem = txt(ref, "nItem").toInt(&okItem);
        p.emplace_back(QStringLiteral("NR_ITEM_DFE_REF"), okItem ? QVariant(nItem) : QVariant());
    }
    insereColunas(d.tr, QStringLiteral("mov_nf_comercio_ibs_cbs"), p);
}

// The item's import declaration onto the header (the last one's texts and
// dates, the AFRMM added up) and its import taxes into the item's columns.
void declaracaoImportacao(DocumentoCaptura& d, const ElementoXml* prod, const ElementoXml* imposto, Params& p)
{
    const ElementoXml* di = NoXmlCaminho(prod, QStringLiteral("DI"));
    const ElementoXml* adi = NoXmlCaminho(di, QStringLiteral("adi"));
    const ElementoXml* ii = NoXmlCaminho(imposto, QStringLiteral("II"));
    auto inteiro = [](const QString& t) {
        bool ok = false;
        const int v = t.toInt(&ok);
        return ok ? QVariant(v) : QVariant();
    };
    p.emplace_back(QStringLiteral("VL_AFRMM"), di ? dec(ValorXml(di, QStringLiteral("vAFRMM"))) : QVariant());
    p.emplace_back(QStringLiteral("NO_ADICAO"), inteiro(txt(adi, "nAdicao")));
    p.emplace_back(QStringLiteral("NO_ITEM_ADICAO"), inteiro(txt(adi, "nSeqAdic")));
    p.emplace_back(QStringLiteral("VL_DESP_ADU"), ii ? dec(ValorXml(ii, QStringLiteral("vDespAdu"))) : QVariant());
    const bool temDi = !txt(di, "dDI").isEmpty();
    auto valorII = [&](const char* tag) { return dec(temDi && ii ? ValorXml(ii, QString::fromLatin1(tag)) : Decimal()); };
    p.emplace_back(QStringLiteral("VL_BC_IMPOSTO_IMPORTACAO"), valorII("vBC"));
    p.emplace_back(QStringLiteral("VL_DESPESAS_ADUANEIRAS_IMPORT"), valorII("vDespAdu"));
    p.emplace_back(QStringLiteral("VL_IMPOSTO_OP_FINANCEIRAS"), valorII("vIOF"));
    p.emplace_back(QStringLiteral("VL_IMPOSTO_IMPORTACAO"), valorII("vII"));
    if (!temDi)
        return;
    auto opcao = [&d](int tabela, const QString& codigo) {
        if (codigo.isEmpty())
            return QVariant();
        const auto id = platform::db::scalar<int>(d.tr,
                                                  QStringLiteral("select first 1 id_opcao_tabela from tab_opcao_tabela where id_tabela = :t "
                                                                 "and cd_opcao_tabela = :c"),
                                                  {{QStringLiteral("t"), tabela}, {QStringLiteral("c"), codigo}});
        return id ? QVariant(*id) : QVariant();
    };
    auto data = [](const QString& t) {
        const auto dt = DataXml(t);
        return dt ? QVariant(*dt) : QVariant();
    };
    platform::db::exec(d.tr,
                       QStringLiteral("update mov_nf_comercio set ds_di = :ndi, dt_di = :ddi, nm_local_desembaraco = :local, "
                                      "dt_desembaraco = :ddes, sg_estado_desembaraco = :uf, tp_di = 0, "
                                      "vl_afrmm_imp = coalesce(vl_afrmm_imp, 0) + :afrmm, id_via_transp_imp = :via, "
                                      "id_intermedio_imp = :inter where id_nf_comercio = :id"),
                       {{QStringLiteral("ndi"), txt(di, "nDI").left(20)},
                        {QStringLiteral("ddi"), data(txt(di, "dDI"))},
                        {QStringLiteral("local"), txt(di, "xLocDesemb")},
                        {QStringLiteral("ddes"), data(txt(di, "dDesemb"))},
                        {QStringLiteral("uf"), txt(di, "UFDesemb")},
                        {QStringLiteral("afrmm"), dec(ValorXml(di, QStringLiteral("vAFRMM")))},
                        {QStringLiteral("via"), opcao(79, txt(di, "tpViaTransp"))},
                        {QStringLiteral("inter"), opcao(80, txt(di, "tpIntermedio"))},
                        {QStringLiteral("id"), d.idNfComercio}});
}

}  // namespace

std::optional<QString> CodigoProdutoComNome(Transaction& tr, const QString& nome)
{
    const auto codigo = platform::db::scalar<QString>(
        tr,
        QStringLiteral("select first 1 coalesce(a.cd_produto, '') from cad_produto a where trim(a.nm_produto) = :n "
                       "order by a.cd_produto"),
        {{QStringLiteral("n"), nome}});
    if (!codigo)
        return std::nullopt;
    return codigo->trimmed();
}

QString ValidaNomeNovoProduto(Transaction& tr, const QString& nome)
{
    if (const auto codigo = CodigoProdutoComNome(tr, nome))
        return QStringLiteral("Já existe produto com o mesmo nome.\nCódigo Interno: ") + *codigo;
    if (nome.trimmed().size() > 100)
        return QStringLiteral("O Nome do Produto deve conter no máximo 100 caracteres");
    return QString();
}

shell::PesquisaSql SqlPesquisaProdutosImportacao(const FiltroProdutoImportacao& f)
{
    shell::PesquisaSql s;
    s.text = QStringLiteral(" select id_produto, cd_produto, cd_produto_fab, nm_produto_reduzido, vl_venda, id_origem_merc, nm_produto, "
                            "st_venda from cad_produto where 0=0 ");
    const QString nome = QStringLiteral(" and upper(cast(nm_produto as varchar(200)))");
    if (!f.inicioNome.trimmed().isEmpty())
        s.text += nome + s.likeComecaCom(f.inicioNome.trimmed().toUpper());
    if (!f.codigo.trimmed().isEmpty())
        s.text += QStringLiteral(" and cd_produto = ") + s.bind(f.codigo.trimmed().toUpper());
    if (!f.inicioCodigo.trimmed().isEmpty())
        s.text += QStringLiteral(" and cast(cd_produto as varchar(200))") + s.likeComecaCom(f.inicioCodigo.trimmed().toUpper());
    if (!f.codigoFabricante.trimmed().isEmpty())
        s.text += QStringLiteral(" and cast(cd_produto_fab as varchar(200))") + s.likeComecaCom(f.codigoFabricante.trimmed().toUpper());
    const std::pair<const char*, int> listas[] = {{" and id_fabrica = ", f.idFabricante},
                                                  {" and id_tp_produto = ", f.idTipoProduto},
                                                  {" and id_gr_produto = ", f.idGrupoProduto},
                                                  {" and id_atividade = ", f.idAtividade}};
    for (const auto& [condicao, chave] : listas)
        if (chave != 0)
            s.text += QString::fromLatin1(condicao) + s.bind(chave);
    if (!f.parteNome.trimmed().isEmpty())
        s.text += nome + s.likeContem(f.parteNome.trimmed().toUpper());
    s.text += QStringLiteral(" order by nm_produto");
    return s;
}

QString NcmComPontos(const QString& ncm)
{
    const QString n = ncm.trimmed();
    return n.mid(0, 4) + QLatin1Char('.') + n.mid(4, 2) + QLatin1Char('.') + n.mid(6, 2);
}

int IncluirProdutoCaptura(DocumentoCaptura& d, const ElementoXml* prod, const ElementoXml* imposto, const QString& nome,
                          const QString& categoria, int origem)
{
    const int id = int(platform::db::nextKey(d.tr, QStringLiteral("GEN_CAD_PRODUTO_ID")));
    const QString codigo = categoria == QLatin1String("XML") ? txt(prod, "cProd").left(60).trimmed() : ProximoCodigoProduto().left(60).trimmed();
    const bool propria = d.tipo == QStringLiteral("Próprio");
    const bool saida = txt(d.ide, "tpNF") == QLatin1String("1");
    const bool temPIPI = !TextoXml(imposto, QStringLiteral("IPI/IPITrib/pIPI")).trimmed().isEmpty();
    Params p{{QStringLiteral("ID_PRODUTO"), id},
             {QStringLiteral("CD_PRODUTO"), codigo},
             {QStringLiteral("CD_PRODUTO_FAB"), codigo},
             {QStringLiteral("NM_PRODUTO"), nome.left(120).trimmed()},
             {QStringLiteral("DS_PRODUTO_NF"), nome.left(120).trimmed()},
             {QStringLiteral("NM_PRODUTO_REDUZIDO"), nome.left(29).trimmed()},
             {QStringLiteral("DS_UNIDADE"), txt(prod, "uCom").left(3).trimmed()},
             {QStringLiteral("DS_CODIGO_IPI"), NcmComPontos(txt(prod, "NCM"))},
             {QStringLiteral("ID_ORIGEM_MERC"), origem},
             {QStringLiteral("CD_FORMA_OBTENCAO"), QStringLiteral("T")},
             {QStringLiteral("PO_COFINS_ENT"), dec(Decimal())},
             {QStringLiteral("PO_PIS_ENT"), dec(Decimal())},
             {QStringLiteral("ID_FABRICA"), d.idDestinatario > 0 ? QVariant(d.idDestinatario) : QVariant()},
             {QStringLiteral("CD_CST_IPI_SAI"), temPIPI && (propria != saida) ? QVariant(QStringLiteral("50")) : QVariant()},
             {QStringLiteral("CD_CEST"), textoOuNulo(txt(prod, "CEST"))}};
    if (categoria == QLatin1String("XML"))
        p.emplace_back(QStringLiteral("DT_CADASTRO"), shared::hoje());
    for (const char* c : {"ST_DISPONIVEL_COMPRA", "ST_GERAR_SINTEGRA", "ST_VENDA", "ST_PRODUTO_ATIVO", "ST_CONTROLAR_ESTOQUE"})
        p.emplace_back(QString::fromLatin1(c), QStringLiteral("S"));
    for (const char* c : {"ST_ATUALIZAR_SITE", "ST_CONTROLAR_LOTE_VENDA", "ST_CONTROLAR_LOTE_FABRIC", "ST_MOSTRA_ESTOQUE_LOJA_VIRTUAL",
                          "ST_SELECIONADO", "ST_MONTAGEM", "ST_DESCONTO_VENDA", "ST_LOJA_VIRTUAL", "CT_OUTROS_2", "CT_OUTROS_3",
                          "CT_OUTROS_4", "CT_OUTROS_5", "CT_OUTROS_6", "CT_OUTROS_7", "CT_OUTROS_8", "CT_OUTROS_9",
                          "ST_ANEXO_27_CONV_52_2017", "ST_MOSTRAR_ESTOQUE_COMPOSICAO"})
        p.emplace_back(QString::fromLatin1(c), QStringLiteral("N"));
    insereColunas(d.tr, QStringLiteral("cad_produto"), p);
    return id;
}

QString NomeProdutoItem(const QString& xProd)
{
    if (xProd.size() > 120)
        return xProd.left(80).trimmed() + QStringLiteral("(vide Espec. Téc.)");
    return xProd.left(120).trimmed();
}

QString EspecificacaoItem(const QString& xProd) { return xProd.size() > 100 ? xProd : QString(); }

Decimal ParteItem(Decimal totalItem, Decimal valorDocumento, Decimal produtos)
{
    if (produtos == Decimal() || valorDocumento == Decimal())
        return Decimal();
    return ArredondaValor(2, totalItem * valorDocumento / produtos);
}

QString NumeroParcela(const QString& nNF, const QString& nDup)
{
    return (nNF.trimmed() + QLatin1Char('/') + RemoveZerosEsquerda(nDup.trimmed())).left(10);
}

int TipoPagamentoXml(const QString& tPag)
{
    const QString t = tPag.trimmed();
    if (t == QLatin1String("01") || t == QLatin1String("1"))
        return -4;
    if (t == QLatin1String("02") || t == QLatin1String("2"))
        return -5;
    if (t == QLatin1String("03") || t == QLatin1String("3"))
        return -8;
    if (t == QLatin1String("04") || t == QLatin1String("4"))
        return 9;
    return 0;
}

void LeItensCaptura(DocumentoCaptura& d)
{
    const Decimal frete = ValorXml(d.icmsTot, QStringLiteral("vFrete"));
    const Decimal seguro = ValorXml(d.icmsTot, QStringLiteral("vSeg"));
    const Decimal outras = ValorXml(d.icmsTot, QStringLiteral("vOutro"));
    const Decimal desconto = ValorXml(d.icmsTot, QStringLiteral("vDesc"));
    const Decimal produtos = ValorXml(d.icmsTot, QStringLiteral("vProd"));
    const Decimal totalNF = ValorXml(d.icmsTot, QStringLiteral("vNF"));
    const bool somarIcms = platform::db::scalarOr<QString>(
                               d.tr, QStringLiteral("select st_somar_icms from tab_nat_operacao where id_nat_operacao = :n"),
                               {{QStringLiteral("n"), d.idNatOperacao}}, QString())
                           == QLatin1String("S");
    Decimal somaAjustada;
    int ultimoItem = 0;
    bool primeiro = true;
    for (const ElementoXml* det : d.infNFe->filhosNomeados(QStringLiteral("det"))) {
        const ElementoXml* prod = det->filho(QStringLiteral("prod"));
        if (txt(prod, "cProd").isEmpty())
            continue;
        const ElementoXml* imposto = det->filho(QStringLiteral("imposto"));
        const int nItem = det->atributo(QStringLiteral("nItem")).toInt();
        const QString origemTexto = txt(grupoIcms(imposto), "orig");
        bool origemOk = false;
        const int origem = origemTexto.toInt(&origemOk);
        const ProdutoItem produto = produtoItem(d, prod, imposto, origemOk ? origem : 0);
        const int idProduto = produto.id;
        if (primeiro)
            d.idPrimeiroProduto = idProduto;
        primeiro = false;

        QString cfop = txt(prod, "CFOP");
        if (d.tipo == QLatin1String("Terceiro") || cfop.isEmpty()) {
            PedidoCfop pc;
            pc.xml = d.informacoes;
            pc.documentoEmitente = d.documentoEmitente;
            pc.idFornecedor = d.idFornecedor;
            pc.cfopFornecedor = cfop;
            pc.codigoProduto = txt(prod, "cProd").left(60);
            pc.descricao = txt(prod, "xProd").left(100);
            pc.ncm = txt(prod, "NCM");
            pc.unidade = txt(prod, "uCom").left(3);
            pc.precoUnitario = txt(prod, "vUnCom");
            pc.origem = txt(grupoIcms(imposto), "orig");
            const std::optional<QString> nosso = ConverterCFOP(d.tr, pc, d.decisoes);
            if (!nosso)
                throw RecusaCaptura(MensagemAbortoUsuario(d.opcoes.nomeUsuario));
            cfop = *nosso;
        }

        const QString xProd = TextoXml(prod, QStringLiteral("xProd"));
        const Decimal vProd = ValorXml(prod, QStringLiteral("vProd"));
        const int idItem = int(platform::db::nextKey(d.tr, QStringLiteral("GEN_MOV_NF_COMERCIO_ITEM_ID")));
        bool okPedido = false;
        const int itemPedido = txt(prod, "nItemPed").toInt(&okPedido);
        Params p{{QStringLiteral("ID_NF_COMERCIO_ITEM"), idItem},
                 {QStringLiteral("ID_NF_COMERCIO"), d.idNfComercio},
                 {QStringLiteral("PO_COMISSAO"), dec(Decimal())},
                 {QStringLiteral("NM_PRODUTO"), produto.nome.isEmpty() ? NomeProdutoItem(xProd) : produto.nome.left(120)},
                 {QStringLiteral("TX_ESPECIFICACOES"), textoOuNulo(EspecificacaoItem(xProd))},
                 {QStringLiteral("ID_PRODUTO"), idProduto},
                 {QStringLiteral("QT_PRODUTO"), dec(ValorXml(prod, QStringLiteral("qCom")))},
                 // the layout allows ten places; the column keeps four (half up)
                 {QStringLiteral("VL_UNITARIO"), dec(ValorXml(prod, QStringLiteral("vUnCom")))},
                 {QStringLiteral("VL_TOTAL"), dec(vProd)},
                 {QStringLiteral("ST_MANTER_PRECO"), QStringLiteral("N")},
                 {QStringLiteral("ST_MANTER_COMISSAO"), QStringLiteral("N")},
                 {QStringLiteral("CT_REVENDEDOR"), categoriaRevenda(d.tr, idProduto)},
                 {QStringLiteral("CD_CFOP"), cfop},
                 {QStringLiteral("ST_FIXAR_CFOP"), QStringLiteral("S")},
                 {QStringLiteral("NO_ITEM"), nItem},
                 {QStringLiteral("CD_BENEF"), textoOuNulo(txt(prod, "cBenef"))},
                 {QStringLiteral("DS_PEDIDO_CLIENTE"), textoOuNulo(txt(prod, "xPed").left(15))},
                 {QStringLiteral("NO_ITEM_PEDIDO_CLIENTE"), okPedido ? QVariant(itemPedido) : QVariant()},
                 {QStringLiteral("VL_OUTRAS_AJUSTADO"), dec(ValorXml(prod, QStringLiteral("vOutro")))}};
        impostos(imposto, p, nItem);
        declaracaoImportacao(d, prod, imposto, p);

        // The adjusted total: the item's value with its share of freight,
        // insurance and other costs, less its share of the discount.
        auto campo = [&p](const char* coluna) {
            for (const auto& [n, v] : p)
                if (n == QLatin1String(coluna))
                    return v;
            return QVariant();
        };
        auto valor = [&campo](const char* coluna) { return campo(coluna).value<Decimal>(); };
        Decimal ajustado = vProd + valor("VL_IPI") + valor("VL_ICMS_SUBST") + ParteItem(vProd, frete + seguro + outras, produtos)
                           - ParteItem(vProd, desconto, produtos);
        // A type that adds the taxes to the cost: the item's PIS, COFINS,
        // import tax and ICMS.
        if (somarIcms)
            ajustado += valor("VL_PIS") + valor("VL_COFINS") + valor("VL_IMPOSTO_IMPORTACAO") + valor("VL_ICMS");
        p.emplace_back(QStringLiteral("VL_TOTAL_AJUSTADO"), dec(ajustado));
        insereColunas(d.tr, QStringLiteral("mov_nf_comercio_item"), p);
        ibsCbs(d, det, imposto, idItem);
        // One of our own NF-e: the product's outgoing codes and rates follow it,
        // its incoming IPI, PIS and COFINS codes become 49, 98, 98 at rate 0
        // (the generic product stays as registered).
        if (d.tipo == QStringLiteral("Próprio") && idProduto != -99)
            platform::db::exec(d.tr,
                               QStringLiteral("update cad_produto set cd_cst_pis_sai = :pis, cd_cst_cofins_sai = :cofins, "
                                              "cd_cst_ipi_ent = '49', cd_cst_pis_ent = '98', cd_cst_cofins_ent = '98', po_pis_sai = :ppis, "
                                              "po_pis_ent = 0, po_cofins_sai = :pcofins, po_cofins_ent = 0, po_aliquota_ipi = :pipi, "
                                              "id_origem_merc = :origem where id_produto = :p"),
                               {{QStringLiteral("pis"), campo("CD_CST_PIS")},
                                {QStringLiteral("cofins"), campo("CD_CST_COFINS")},
                                {QStringLiteral("ppis"), dec(valor("PO_PIS"))},
                                {QStringLiteral("pcofins"), dec(valor("PO_COFINS"))},
                                {QStringLiteral("pipi"), dec(valor("PO_ALIQ_IPI"))},
                                {QStringLiteral("origem"), campo("ID_ORIGEM_MERC")},
                                {QStringLiteral("p"), idProduto}});
        somaAjustada += ajustado;
        ultimoItem = idItem;
    }
    // The last item absorbs what keeps the adjusted totals from the document's.
    if (ultimoItem != 0 && somaAjustada != totalNF)
        platform::db::exec(d.tr,
                           QStringLiteral("update mov_nf_comercio_item set vl_total_ajustado = vl_total_ajustado + :dif "
                                          "where id_nf_comercio_item = :i"),
                           {{QStringLiteral("dif"), dec(totalNF - somaAjustada)}, {QStringLiteral("i"), ultimoItem}});
}

void FechaDocumentoCaptura(DocumentoCaptura& d)
{
    const QString nNF = txt(d.ide, "nNF");
    // The financial motive first: a document that needs one and has none is
    // refused before anything else of it is written.
    const bool gera = platform::db::scalarOr<QString>(d.tr,
                                                      QStringLiteral("select st_financeiro from tab_nat_operacao where id_nat_operacao = :n"),
                                                      {{QStringLiteral("n"), d.idNatOperacao}}, QString())
                      == QLatin1String("S");
    int motivo = 0, tipoMov = 0;
    QString historico;
    if (gera) {
        platform::db::Rows t = platform::db::open(d.tr,
                                                  QStringLiteral("select tno.id_motivo_financ, tmf.ds_historico, tmf.id_tp_mov_financ from "
                                                                 "tab_nat_operacao tno left join tab_motivo_financ tmf on "
                                                                 "tmf.id_motivo_financ = tno.id_motivo_financ where tno.id_nat_operacao = :n"),
                                                  {{QStringLiteral("n"), d.idNatOperacao}});
        if (!t.eof()) {
            motivo = t[0].asInteger();
            historico = t[1].asString();
            tipoMov = t[2].asInteger();
        }
        platform::db::Rows pe = platform::db::open(d.tr,
                                                   QStringLiteral("select pe.id_motivo_financ, tmf.ds_historico, tmf.id_tp_mov_financ from "
                                                                  "cad_pessoa pe left join tab_motivo_financ tmf on tmf.id_motivo_financ = "
                                                                  "pe.id_motivo_financ where pe.id_pessoa = :p"),
                                                   {{QStringLiteral("p"), d.idFornecedor}});
        if (!pe.eof() && pe[2].asInteger() != 0 && pe[2].asInteger() == tipoMov) {
            motivo = pe[0].asInteger();
            historico = pe[1].asString();
        }
        if (motivo == 0)
            throw RecusaCaptura(QStringLiteral("Não foi informado o motivo financeiro da natureza de operação"));
    }

    // The NF-e record: an own NF-e the system recorded when it sent it is
    // linked; otherwise one is created.
    if (d.infProt) {
        const QString chave = txt(d.infProt, "chNFe");
        const int existente = platform::db::scalarOr<int>(
            d.tr,
            QStringLiteral("select first 1 id_nfe from mov_nfe where (cd_chave_acesso_nfe = :k or cd_chave_acesso_nfe = :kp) "
                           "and id_ambiente_nfe is not null order by id_nfe"),
            {{QStringLiteral("k"), chave}, {QStringLiteral("kp"), QStringLiteral("NFe") + chave}}, 0);
        if (existente != 0) {
            platform::db::exec(d.tr, QStringLiteral("update mov_nfe set id_nf_comercio = :d where id_nfe = :i"),
                               {{QStringLiteral("d"), d.idNfComercio}, {QStringLiteral("i"), existente}});
        } else {
            auto opcao = [&d](int tabela, const QString& codigo) {
                return platform::db::scalar<int>(d.tr,
                                                 QStringLiteral("select first 1 id_opcao_tabela from tab_opcao_tabela where id_tabela = :t "
                                                                "and cd_opcao_tabela = :c"),
                                                 {{QStringLiteral("t"), tabela}, {QStringLiteral("c"), codigo}});
            };
            const QString recebido = txt(d.infProt, "dhRecbto");
            const QDateTime momento = QDateTime::fromString(recebido.left(19), QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
            const auto forma = opcao(41, txt(d.ide, "tpEmis"));
            const auto ambiente = opcao(42, txt(d.ide, "tpAmb"));
            const auto finalidade = opcao(43, txt(d.ide, "finNFe"));
            insereColunas(d.tr, QStringLiteral("mov_nfe"),
                          {{QStringLiteral("ID_NFE"), int(platform::db::nextKey(d.tr, QStringLiteral("GEN_MOV_NFE")))},
                           {QStringLiteral("ID_NF_COMERCIO"), d.idNfComercio},
                           {QStringLiteral("CD_CHAVE_ACESSO_NFE"), QStringLiteral("NFe") + chave},
                           {QStringLiteral("DH_PROCESSA_NFE"), momento.isValid() ? QVariant(momento) : QVariant()},
                           {QStringLiteral("NO_PROTOCOLO_NFE"), txt(d.infProt, "nProt")},
                           {QStringLiteral("CD_ST_NFE"), txt(d.infProt, "cStat")},
                           {QStringLiteral("ID_FORMA_EMISSAO_NFE"), forma ? *forma : -261},
                           {QStringLiteral("ID_AMBIENTE_NFE"), ambiente ? QVariant(*ambiente) : QVariant()},
                           {QStringLiteral("ID_FINALIDADE_NFE"), finalidade ? QVariant(*finalidade) : QVariant()}});
        }
    }

    // The financial documents.
    if (gera) {
        int tipoPagto = 0;
        if (d.tipo == QStringLiteral("Próprio"))
        {
            // tPag under detPag from layout 4.00 on, straight under pag before
            QString tPag = TextoXml(d.infNFe, QStringLiteral("pag/detPag/tPag"));
            if (tPag.trimmed().isEmpty())
                tPag = TextoXml(d.infNFe, QStringLiteral("pag/tPag"));
            tipoPagto = TipoPagamentoXml(tPag);
        }
        if (d.opcoes.idFormaPagto != 0)
            tipoPagto = d.opcoes.idFormaPagto;
        int centro = platform::db::scalarOr<int>(d.tr, QStringLiteral("select id_centro_custo from cad_produto where id_produto = :p"),
                                                 {{QStringLiteral("p"), d.idPrimeiroProduto}}, 0);
        if (centro == 0)
            centro = platform::db::scalarOr<int>(d.tr, QStringLiteral("select id_centro_custo from cad_pessoa where id_pessoa = :p"),
                                                 {{QStringLiteral("p"), d.idFornecedor}}, 0);
        auto parcela = [&](const QString& numero, const Decimal& valor, const QDate& vencimento) {
            platform::db::StoredProc sp(d.tr.database(), &d.tr);
            sp.setProcedureName(QStringLiteral("SP_GEN_MOV_FINANCEIRO_ID_PRY"));
            sp.execProc();
            const int id = sp.output(QStringLiteral("ID")).asInteger();
            Params p{{QStringLiteral("ID_FINANCEIRO"), id},
                     {QStringLiteral("DT_EMISSAO"), d.emissao},
                     {QStringLiteral("ID_PESSOA"), d.idFornecedor},
                     {QStringLiteral("ID_TP_MOV_FINANC"), tipoMov != 0 ? tipoMov : 1},
                     {QStringLiteral("DT_VENCTO"), vencimento},
                     {QStringLiteral("VL_DOCUMENTO"), dec(valor)},
                     {QStringLiteral("VL_BAIXA"), dec(valor)},
                     {QStringLiteral("ID_MOTIVO_FINANC"), motivo},
                     {QStringLiteral("ID_EMPRESA"), d.idEmpresa},
                     {QStringLiteral("ID_TP_PAGTO"), tipoPagto},
                     {QStringLiteral("ID_SITUACAO_COBRANCA"), 0},
                     {QStringLiteral("ID_NF_COMERCIO"), d.idNfComercio},
                     {QStringLiteral("NO_DOCUMENTO"), numero},
                     {QStringLiteral("ID_LOG_INC"), d.opcoes.idUsuario},
                     {QStringLiteral("DH_LOG_INC"), shared::agoraEmpresa()},
                     {QStringLiteral("DS_HISTORICO"), historico},
                     {QStringLiteral("ID_CONTA"), d.opcoes.idContaCorrente != 0 ? QVariant(d.opcoes.idContaCorrente) : QVariant()},
                     {QStringLiteral("ID_CENTRO_CUSTO"), centro != 0 ? QVariant(centro) : QVariant()},
                     {QStringLiteral("ID_TP_RATEIO"), centro != 0 ? QVariant(-1) : QVariant()}};
            for (const char* c : {"VL_ABATIMENTO", "VL_COFINS_RETIDO", "VL_CS_RETIDO", "VL_DESCONTO", "VL_IRRF", "VL_ISS_RETIDO", "VL_JUROS",
                                  "VL_MONETARIA", "VL_MULTA", "VL_OUTRAS_REDUCOES", "VL_OUTROS_ACRESCIMOS", "VL_PIS_RETIDO",
                                  "VL_VARIACAO_CAMBIAL", "VL_OUTROS"})
                p.emplace_back(QString::fromLatin1(c), dec(Decimal()));
            insereColunas(d.tr, QStringLiteral("mov_financeiro"), p);
        };
        if (const ElementoXml* cobr = d.infNFe->filho(QStringLiteral("cobr"))) {
            for (const ElementoXml* dup : cobr->filhosNomeados(QStringLiteral("dup"))) {
                const QString dVenc = txt(dup, "dVenc");
                if (dVenc.trimmed().isEmpty())
                    continue;
                const auto vencimento = DataXml(dVenc);
                if (!vencimento) {
                    // An unreadable due date ends the billing walk with its
                    // message; the document goes on with its log.
                    platform::ui::messageBox(QStringLiteral("Erro em Mov_Financeiro. Contate o suporte técnico."),
                                             platform::ui::Icon::Warning);
                    break;
                }
                parcela(NumeroParcela(nNF, txt(dup, "nDup")), ArredondaValor(4, ValorXml(dup, QStringLiteral("vDup"))), *vencimento);
            }
        } else {
            parcela((nNF + QStringLiteral("/A")).left(10), ValorXml(d.icmsTot, QStringLiteral("vNF")), d.emissao);
        }
    }

    // Event 19: the operation came from an XML file.
    const QString observacao = QStringLiteral("Documento: ") + txt(d.ide, "serie") + QStringLiteral(" - ") + nNF
                               + QStringLiteral(" Emissão : ") + d.emissao.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - ")
                               + QStringLiteral(" Valor: ")
                               + platform::formatFloat(ValorXml(d.icmsTot, QStringLiteral("vNF")), QStringLiteral("##,##00.00"));
    insereColunas(d.tr, QStringLiteral("mov_log_controle"),
                  {{QStringLiteral("ID_LOG_CONTROLE"), int(platform::db::nextKey(d.tr, QStringLiteral("GEN_MOV_LOG_CONTROLE")))},
                   {QStringLiteral("ID_LOG_EVENTO"), 19},
                   {QStringLiteral("DH_LOG_EVENTO"), shared::agoraEmpresa()},
                   {QStringLiteral("ID_LOG_USUARIO"), d.opcoes.idUsuario},
                   {QStringLiteral("ID_LOG_REGISTRO"), d.idNfComercio},
                   {QStringLiteral("DS_LOG_OBSERVACAO"), observacao.left(200)}});
}

void InstalaPassosCaptura() { setPassosCaptura({&LeItensCaptura, &FechaDocumentoCaptura}); }

}  // namespace exchange
