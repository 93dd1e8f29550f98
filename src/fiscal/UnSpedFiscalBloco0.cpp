#include "fiscal/UnSpedFiscalBloco0.h"
#include "shared/UnDatas.h"

#include "fiscal/UnSpedFiscalLinha.h"
#include "platform/db/Sql.h"
#include "fiscal/UnTextoXML.h"
#include "shared/UnRegrasFiscais.h"
#include "shared/UnValidaDocumento.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>

namespace fiscal::sped {

namespace {

using namespace campo;
using platform::db::Params;
using platform::db::Rows;


QString texto(const Rows& r, const char* campo) { return r.eof() ? QString() : r[campo].asString(); }

// The first billing address of a person, joined as "e" with its city "cid".
const char* const enderecoFatura =
    " left join cad_end_pessoa e on e.id_end_pessoa = (select first 1 e2.id_end_pessoa from cad_end_pessoa e2"
    " where e2.id_pessoa = p.id_pessoa and e2.st_fatura = 'S' order by e2.id_end_pessoa)"
    " left join tab_cidade cid on cid.id_cidade = e.id_cidade";

// The main phone, fax and e-mail of a person.
const char* const contatosPrincipais =
    " (select first 1 c.no_fone from cad_contato_pessoa c where c.id_pessoa = p.id_pessoa and c.st_fone_principal = 'S') fone,"
    " (select first 1 c.no_fone from cad_contato_pessoa c where c.id_pessoa = p.id_pessoa and c.st_fax_principal = 'S') fax,"
    " (select first 1 c.nm_e_mail from cad_contato_pessoa c where c.id_pessoa = p.id_pessoa and c.st_email_principal = 'S') email";

void gravaRegistro0000(GeracaoSped& g)
{
    const Rows r = platform::db::open(
        *g.tr,
        QStringLiteral("select p.nm_pessoa, p.no_cnpj_cpf, p.no_ie_rg, p.ds_inscricao_municipal, p.no_reg_suframa,"
                       " cid.sg_estado, cid.cd_municipio, efd.cd_perfil_efd, efd.cd_atividade_efd"
                       " from cad_pessoa p")
            + QLatin1String(enderecoFatura)
            + QLatin1String(" join cad_pessoa_efd efd on efd.id_nossa_empresa = p.id_pessoa"
                            " where p.id_pessoa = :empresa and e.id_end_pessoa is not null and cid.id_cidade is not null"),
        {{QStringLiteral("empresa"), g.idEmpresa}});
    g.sCdAtividadeEfd = texto(r, "CD_ATIVIDADE_EFD").trimmed();
    // The Guia's 0000: the company's IE and CNPJ are required.
    const QString empresa = QStringLiteral("empresa %1").arg(g.sCodigoEmpresa.trimmed());
    if (r.eof())
        RecusaSped(QStringLiteral("0000"), empresa, FaltaEmpresaRegistro0000(*g.tr, g.idEmpresa));
    const QString cnpj = DigitosSped(texto(r, "NO_CNPJ_CPF"));
    if (!ValidaCNPJAlfanumerico(cnpj))
        RecusaSped(QStringLiteral("0000"), empresa,
                   QStringLiteral("o CNPJ '%1' não tem 14 dígitos com os dígitos verificadores certos.").arg(texto(r, "NO_CNPJ_CPF").trimmed()));
    const QString ie = DigitosSped(texto(r, "NO_IE_RG"));
    if (ie.isEmpty())
        RecusaSped(QStringLiteral("0000"), empresa, QStringLiteral("falta a inscrição estadual da empresa."));
    g.arquivo.grava(QStringLiteral("0000"),
                    {c(g.sVersaoLayoutSped, 3), n(g.tipoEnvio, 0), d(g.dtInicial), d(g.dtFinal),
                     c(texto(r, "NM_PESSOA"), 100), c(cnpj, 14), c(QString(), 8),
                     c(texto(r, "SG_ESTADO"), 2), c(ie, 14), c(texto(r, "CD_MUNICIPIO"), 7),
                     c(texto(r, "DS_INSCRICAO_MUNICIPAL"), 14), c(texto(r, "NO_REG_SUFRAMA"), 9),
                     c(texto(r, "CD_PERFIL_EFD"), 1),
                     c(g.sCdAtividadeEfd == QLatin1String("0") ? QStringLiteral("0") : QStringLiteral("1"), 1)});
}

void gravaRegistro0005(GeracaoSped& g)
{
    const Rows r = platform::db::open(
        *g.tr,
        QStringLiteral("select p.nm_pesquisa, e.no_cep, e.nm_logradouro, e.ds_numero, e.ds_complemento, e.nm_bairro,")
            + QLatin1String(contatosPrincipais) + QLatin1String(" from cad_pessoa p") + QLatin1String(enderecoFatura)
            + QLatin1String(" where p.id_pessoa = :empresa"),
        {{QStringLiteral("empresa"), g.idEmpresa}});
    // The Guia's 0005: the trade name, CEP, street and district are required.
    const QString empresa = QStringLiteral("empresa %1").arg(g.sCodigoEmpresa.trimmed());
    if (texto(r, "NM_PESQUISA").trimmed().isEmpty())
        RecusaSped(QStringLiteral("0005"), empresa, QStringLiteral("falta o nome fantasia (nome de pesquisa) da empresa."));
    if (DigitosSped(texto(r, "NO_CEP")).size() != 8 || texto(r, "NM_LOGRADOURO").trimmed().isEmpty() || texto(r, "NM_BAIRRO").trimmed().isEmpty())
        RecusaSped(QStringLiteral("0005"), empresa, QStringLiteral("o endereço de faturamento da empresa precisa de CEP, logradouro e bairro."));
    g.arquivo.grava(QStringLiteral("0005"),
                    {c(texto(r, "NM_PESQUISA"), 60), c(DigitosSped(texto(r, "NO_CEP")), 8), c(texto(r, "NM_LOGRADOURO"), 60),
                     c(texto(r, "DS_NUMERO"), 10), c(texto(r, "DS_COMPLEMENTO"), 60), c(texto(r, "NM_BAIRRO"), 60),
                     c(DigitosSped(texto(r, "FONE")), 11), c(DigitosSped(texto(r, "FAX")), 11), c(texto(r, "EMAIL"), 0)});
}

void gravaRegistro0015(GeracaoSped& g)
{
    for (Rows r = platform::db::open(*g.tr,
                                     QStringLiteral("select sg_estado, no_ie from tab_ie_st where id_nossa_empresa = :empresa"
                                                    " order by id_ie_st"),
                                     {{QStringLiteral("empresa"), g.idEmpresa}});
         !r.eof(); r.next())
        g.arquivo.grava(QStringLiteral("0015"), {c(r["SG_ESTADO"].asString(), 2), c(r["NO_IE"].asString(), 14)});
}

QString seTamanho(const QString& documento, int tamanho)
{
    return documento.trimmed().size() == tamanho ? documento.trimmed() : QString();
}

void gravaRegistro0100(GeracaoSped& g)
{
    const Rows r = platform::db::open(
        *g.tr,
        QStringLiteral("select ct.nm_pessoa nm_contabilista, ct.no_cnpj_cpf cpf_contabilista, ct.no_reg_cons_regional,"
                       " p.no_cnpj_cpf, e.no_cep, e.nm_logradouro, e.ds_numero, e.ds_complemento, e.nm_bairro,"
                       " cid.cd_municipio,")
            + QLatin1String(contatosPrincipais)
            + QLatin1String(" from cad_pessoa_efd efd join cad_pessoa p on p.id_pessoa = efd.id_escritorio_contab")
            + QLatin1String(enderecoFatura)
            + QLatin1String(" left join cad_pessoa ct on ct.id_pessoa = efd.id_contabilista"
                            " where efd.id_nossa_empresa = :empresa"),
        {{QStringLiteral("empresa"), g.idEmpresa}});
    // The Guia's 0100: the accountant's name, CPF and CRC are required.
    if (texto(r, "NM_CONTABILISTA").trimmed().isEmpty() || !ValidaCPF(DigitosSped(texto(r, "CPF_CONTABILISTA")))
        || texto(r, "NO_REG_CONS_REGIONAL").trimmed().isEmpty())
        RecusaSped(QStringLiteral("0100"), QStringLiteral("empresa %1").arg(g.sCodigoEmpresa.trimmed()),
                   QStringLiteral("falta o contabilista nas informações para EFD, com nome, CPF (com os dígitos verificadores certos) e CRC."));
    // Its e-mail and city are required too (the office's principal contact
    // and billing address).
    if (texto(r, "EMAIL").trimmed().isEmpty())
        RecusaSped(QStringLiteral("0100"), QStringLiteral("empresa %1").arg(g.sCodigoEmpresa.trimmed()),
                   QStringLiteral("falta o e-mail principal do escritório contábil: no cadastro de Pessoas do escritório, quadro "
                                  "\"Contatos\", botão \"Incluir (1)\", campo \"e-mail\" com \"e-mail Principal\" marcado."));
    if (texto(r, "CD_MUNICIPIO").trimmed().size() != 7)
        RecusaSped(QStringLiteral("0100"), QStringLiteral("empresa %1").arg(g.sCodigoEmpresa.trimmed()),
                   QStringLiteral("falta a cidade, com o código do IBGE, no endereço de faturamento do escritório contábil."));
    g.arquivo.grava(QStringLiteral("0100"),
                    {c(texto(r, "NM_CONTABILISTA"), 100), c(seTamanho(texto(r, "CPF_CONTABILISTA"), 11), 11),
                     c(texto(r, "NO_REG_CONS_REGIONAL"), 15), c(seTamanho(texto(r, "NO_CNPJ_CPF"), 14), 14),
                     c(DigitosSped(texto(r, "NO_CEP")), 8), c(texto(r, "NM_LOGRADOURO"), 60), c(texto(r, "DS_NUMERO"), 10),
                     c(texto(r, "DS_COMPLEMENTO"), 60), c(texto(r, "NM_BAIRRO"), 60), c(DigitosSped(texto(r, "FONE")), 11),
                     c(DigitosSped(texto(r, "FAX")), 11), c(texto(r, "EMAIL"), 0), c(texto(r, "CD_MUNICIPIO"), 7)});
}

// Parties of the period's documents and carriers of its freight bills, each
// person once.
void gravaRegistro0150(GeracaoSped& g)
{
    for (Rows r = platform::db::open(
             *g.tr,
             QStringLiteral(
                 "select p.cd_pessoa, p.nm_pessoa, p.tp_pessoa, p.no_cnpj_cpf, p.no_ie_rg, p.no_reg_suframa,"
                 " e.nm_logradouro, e.ds_numero, e.ds_complemento, e.nm_bairro, cid.cd_municipio, pais.cd_pais"
                 " from (select nf.id_destinatario_remetente id_pessoa from mov_nf_comercio nf"
                 "   join tab_nat_operacao tno on tno.id_nat_operacao = nf.id_nat_operacao"
                 "   where nf.id_empresa = :empresa and nf.dt_sintegra between :ini and :fim and nf.id_st_nf in (3, 5)"
                 "   and coalesce(tno.st_nfe_denegada, 'N') <> 'S' and tno.st_sped_fiscal = 'S'"
                 "   and nf.id_modelo_doc_fiscal in (1, 4, 55)"
                 "  union"
                 "  select ct.id_transportadora from mov_c_transporte ct"
                 "   join tab_nat_operacao tno on tno.id_nat_operacao = ct.id_nat_operacao"
                 "   where ct.id_empresa = :empresa and ct.dt_aquisicao_prestacao between :ini and :fim"
                 "   and tno.id_modelo_doc_fiscal in (8, 10, 57) and tno.st_sped_fiscal = 'S') part"
                 " join cad_pessoa p on p.id_pessoa = part.id_pessoa")
                 + QLatin1String(enderecoFatura)
                 + QLatin1String(" left join tab_estado est on est.sg_estado = cid.sg_estado"
                                 " left join tab_pais pais on pais.id_pais = est.id_pais"
                                 " order by p.cd_pessoa, p.id_pessoa"),
             ParametrosPeriodo(g));
         !r.eof(); r.next()) {
        const QString documento = DigitosSped(r["NO_CNPJ_CPF"].asString());
        const QString ie = r["NO_IE_RG"].asString().trimmed();
        // The Guia's 0150: the country always, and for a Brazilian party its
        // city and its CNPJ or CPF, with their check digits.
        const QString participante = QStringLiteral("participante %1").arg(r["CD_PESSOA"].asString().trimmed());
        const QString pais = r["CD_PAIS"].asString().trimmed();
        if (pais.isEmpty() || pais.toInt() == 0)
            RecusaSped(QStringLiteral("0150"), participante,
                       QStringLiteral("falta o endereço de faturamento com a cidade, de que saem o país e o município."));
        if (pais.toInt() == 1058) {
            if (r["CD_MUNICIPIO"].asString().trimmed().isEmpty())
                RecusaSped(QStringLiteral("0150"), participante, QStringLiteral("a cidade do endereço de faturamento não tem o código do IBGE."));
            if (documento.isEmpty())
                RecusaSped(QStringLiteral("0150"), participante, QStringLiteral("falta o CNPJ ou o CPF."));
            if (documento.size() == 14 ? !ValidaCNPJAlfanumerico(documento) : !ValidaCPF(documento))
                RecusaSped(QStringLiteral("0150"), participante,
                           QStringLiteral("o CNPJ/CPF '%1' tem dígitos verificadores errados.").arg(r["NO_CNPJ_CPF"].asString().trimmed()));
        }
        if (r["NM_LOGRADOURO"].asString().trimmed().isEmpty())
            RecusaSped(QStringLiteral("0150"), participante, QStringLiteral("falta o logradouro do endereço de faturamento."));
        const bool temIE = ie.toUpper() != QLatin1String("ISENTO") && r["TP_PESSOA"].asString().trimmed() == QLatin1String("J");
        QString ieLimpa = ie;
        ieLimpa.remove(QLatin1Char('.')).remove(QLatin1Char('-'));
        g.arquivo.grava(QStringLiteral("0150"),
                        {c(r["CD_PESSOA"].asString(), 60), c(r["NM_PESSOA"].asString(), 100),
                         n(pais, 0), c(documento.size() == 14 ? documento : QString(), 14),
                         c(documento.size() == 14 ? QString() : documento, 11), c(temIE ? ieLimpa : QString(), 14),
                         c(r["CD_MUNICIPIO"].asString(), 7), c(r["NO_REG_SUFRAMA"].asString(), 9),
                         c(r["NM_LOGRADOURO"].asString(), 60), c(r["DS_NUMERO"].asString(), 10),
                         c(r["DS_COMPLEMENTO"].asString(), 60), c(r["NM_BAIRRO"].asString(), 60)});
    }
}

// Keys added once, in the order first met.
class ListaIds {
public:
    void adiciona(int id)
    {
        if (!vistos_.contains(id)) {
            vistos_.insert(id);
            ids_.push_back(id);
        }
    }
    void adicionaDe(platform::db::Transaction& tr, const QString& sql, const Params& params)
    {
        for (Rows r = platform::db::stream(tr, sql, params); !r.eof(); r.next())
            if (!r[0].isNull())
                adiciona(r[0].asInteger());
    }
    bool vazia() const { return ids_.empty(); }
    const std::vector<int>& ids() const { return ids_; }
    // The keys in sorted chunks that fit one SP_LISTA_IDS call.
    std::vector<QString> partes() const
    {
        std::vector<int> ordenados = ids_;
        std::sort(ordenados.begin(), ordenados.end());
        std::vector<QString> partes;
        QString atual;
        for (int id : ordenados) {
            const QString s = QString::number(id);
            if (atual.size() + s.size() + 1 > 30000) {
                partes.push_back(atual);
                atual.clear();
            }
            if (!atual.isEmpty())
                atual += QLatin1Char(',');
            atual += s;
        }
        if (!atual.isEmpty())
            partes.push_back(atual);
        return partes;
    }

private:
    QSet<int> vistos_;
    std::vector<int> ids_;
};

QDate hojeDe(const GeracaoSped& g) { return g.hoje.isValid() ? g.hoje : shared::hoje(); }

bool inventarioNoFimDoPeriodo(const GeracaoSped& g) { return g.inventario == 1; }
bool blocoK(const GeracaoSped& g) { return g.sBlocoGerarK == QLatin1String("S"); }

// Adds the products (or their units) of an inventory type with a stock
// above zero at the date, or the stock-controlled products of the block K
// item types with a stock of zero or more at the date.
enum class Escolha { Inventario, BlocoK };
void adicionaEstoque(GeracaoSped& g, ListaIds& lista, Escolha escolha, const QDate& data, bool unidades)
{
    const auto& posicoes = PosicoesEstoqueSped(g, data);
    for (const ProdutoEstoqueSped& p : ProdutosEstoqueSped(g)) {
        if (!(escolha == Escolha::Inventario ? p.inventario : p.blocoK))
            continue;
        const auto posicao = posicoes.constFind(p.id);
        // K200 lists a zero stock too; the inventory only what is in stock.
        if (posicao == posicoes.cend() || posicao->quantidade < platform::Decimal()
            || (escolha == Escolha::Inventario && posicao->quantidade.isZero()))
            continue;
        if (!unidades)
            lista.adiciona(p.id);
        else if (p.idUnidade != 0)
            lista.adiciona(p.idUnidade);
    }
}

// Products of the period's production, consumption and stock-correction
// documents (K230, K235, K280).
QString produtosProducao()
{
    return QStringLiteral("select distinct i.id_produto from mov_nf_comercio_item i"
                          " join mov_nf_comercio nf on nf.id_nf_comercio = i.id_nf_comercio"
                          " join tab_nat_operacao tno on tno.id_nat_operacao = nf.id_nat_operacao"
                          " where nf.id_empresa = :empresa and nf.dt_sintegra between :ini and :fim and nf.id_st_nf in (3, 5)"
                          " and tno.st_sped_fiscal = 'S' and tno.id_tp_registro_sped in (-351, -352, -353)");
}

void gravaRegistro0190(GeracaoSped& g, const QDate& dataInventario)
{
    auto& tr = *g.tr;
    ListaIds unidades;
    if (g.sPerfilEmpresa != QLatin1String("C")) {
        unidades.adicionaDe(tr,
                            QStringLiteral("select distinct u.id_unid_medida from mov_nf_comercio_item i"
                                           " join mov_nf_comercio nf on nf.id_nf_comercio = i.id_nf_comercio"
                                           " join tab_nat_operacao tno on tno.id_nat_operacao = nf.id_nat_operacao"
                                           " join cad_produto p on p.id_produto = i.id_produto"
                                           " join tab_unid_medida u on u.cd_unid_medida = p.ds_unidade"
                                           " where nf.id_empresa = :empresa and nf.dt_sintegra between :ini and :fim"
                                           " and nf.id_st_nf in (3, 4, 5) and tno.st_sped_fiscal = 'S'"
                                           " and coalesce(tno.st_nota_empresa, 'N') <> 'S'"),
                            ParametrosPeriodo(g));
        if (inventarioNoFimDoPeriodo(g) || blocoK(g))
            adicionaEstoque(g, unidades, Escolha::Inventario, dataInventario, true);
    }
    if (blocoK(g)) {
        adicionaEstoque(g, unidades, Escolha::BlocoK, g.dtFinal, true);
        // The production's items by their key, then their units from the
        // products read once.
        ListaIds producao;
        producao.adicionaDe(tr, produtosProducao(), ParametrosPeriodo(g));
        QHash<int, int> unidadeDoProduto;
        for (const ProdutoEstoqueSped& p : ProdutosEstoqueSped(g))
            unidadeDoProduto.insert(p.id, p.idUnidade);
        for (int id : producao.ids())
            if (const int unidade = unidadeDoProduto.value(id); unidade != 0)
                unidades.adiciona(unidade);
    }
    // The units of the items 0200 lists from last year's inventory.
    if (inventarioNoFimDoPeriodo(g))
        adicionaEstoque(g, unidades, Escolha::Inventario, QDate(hojeDe(g).year() - 1, 12, 31), true);
    for (const QString& parte : unidades.partes())
        for (Rows r = platform::db::stream(tr,
                                           QStringLiteral("select u.cd_unid_medida, u.ds_unid_medida from tab_unid_medida u"
                                                          " join sp_lista_ids(:lista) l on l.id = u.id_unid_medida"
                                                          " order by u.id_unid_medida"),
                                           {{QStringLiteral("lista"), parte}});
             !r.eof(); r.next())
            g.arquivo.grava(QStringLiteral("0190"), {c(r[0].asString(), 6), c(r[1].asString(), 50)});
}

void gravaRegistro0200(GeracaoSped& g, const QDate& dataInventario)
{
    auto& tr = *g.tr;
    ListaIds produtos;
    if (g.sPerfilEmpresa != QLatin1String("C")) {
        produtos.adicionaDe(tr,
                            QStringLiteral("select distinct i.id_produto from mov_nf_comercio_item i"
                                           " join mov_nf_comercio nf on nf.id_nf_comercio = i.id_nf_comercio"
                                           " join tab_nat_operacao tno on tno.id_nat_operacao = nf.id_nat_operacao"
                                           " where nf.id_empresa = :empresa and nf.dt_sintegra between :ini and :fim"
                                           " and nf.id_st_nf in (3, 4, 5) and nf.id_modelo_doc_fiscal in (1, 4, 55)"
                                           " and tno.st_sped_fiscal = 'S' and coalesce(tno.st_nota_empresa, 'N') <> 'S'"),
                            ParametrosPeriodo(g));
        if (inventarioNoFimDoPeriodo(g) || (blocoK(g) && g.sBlocoGerarH == QLatin1String("S")))
            adicionaEstoque(g, produtos, Escolha::Inventario, dataInventario, false);
    }
    if (blocoK(g)) {
        adicionaEstoque(g, produtos, Escolha::BlocoK, g.dtFinal, false);
        produtos.adicionaDe(tr, produtosProducao(), ParametrosPeriodo(g));
    }
    if (inventarioNoFimDoPeriodo(g))
        adicionaEstoque(g, produtos, Escolha::Inventario, QDate(hojeDe(g).year() - 1, 12, 31), false);
    QHash<QString, platform::Decimal> aliquotas;
    for (const QString& parte : produtos.partes()) {
        struct Item {
            int id;
            QStringList campos;
            QString fatosRegra;
        };
        std::vector<Item> itens;
        for (Rows r = platform::db::stream(
                 tr,
                 QStringLiteral("select p.id_produto, p.cd_produto, p.ds_produto_nf, p.cd_produto_fab, p.ds_unidade,"
                                " t.id_tipo_item_efd, p.ds_codigo_ipi, p.cd_ex_tipi, p.cd_cest, p.id_grupo_icms, p.id_origem_merc,"
                                " u.id_unid_medida"
                                " from cad_produto p"
                                " join sp_lista_ids(:lista) l on l.id = p.id_produto"
                                " left join tab_unid_medida u on u.cd_unid_medida = p.ds_unidade"
                                " left join tab_tipo_produto t on t.id_tp_produto = p.id_tp_produto"
                                " order by p.id_produto"),
                 {{QStringLiteral("lista"), parte}});
             !r.eof(); r.next()) {
            // The Guia's 0200 UNID_INV must be a unit of 0190: the units
            // come from the register of units.
            if (r["ID_UNID_MEDIDA"].isNull())
                RecusaSped(QStringLiteral("0200"), QStringLiteral("item %1").arg(r["CD_PRODUTO"].asString().trimmed()),
                           QStringLiteral("a unidade '%1' do produto não está cadastrada (registro 0190). Cadastre-a com o "
                                          "código '%1' em Produtos e Serviços > Tabelas Auxiliares > Unidades de Medida, "
                                          "ou corrija a unidade no cadastro do produto, e gere o arquivo de novo.")
                               .arg(r["DS_UNIDADE"].asString().trimmed()));
            QString ncm = r["DS_CODIGO_IPI"].asString();
            ncm.remove(QLatin1Char('.'));
            QString cest = r["CD_CEST"].asString();
            cest.remove(QLatin1Char('.'));
            const QString tipo = r["ID_TIPO_ITEM_EFD"].isNull() ? QStringLiteral("0") : n(r["ID_TIPO_ITEM_EFD"].asInteger(), 0);
            itens.push_back({r["ID_PRODUTO"].asInteger(),
                             {c(r["CD_PRODUTO"].asString(), 60), c(r["DS_PRODUTO_NF"].asString(), 100),
                              c(r["CD_PRODUTO_FAB"].asString(), 13), c(QString(), 60), c(r["DS_UNIDADE"].asString(), 6),
                              tipo.rightJustified(2, QLatin1Char('0')), c(ncm, 8), c(r["CD_EX_TIPI"].asString(), 3),
                              c(r["DS_CODIGO_IPI"].asString().trimmed().left(2), 2), c(QString(), 5), QString(),
                              c(cest, 7)},
                             r["ID_GRUPO_ICMS"].asString() + QLatin1Char('|') + r["ID_ORIGEM_MERC"].asString()});
        }
        for (Item& item : itens) {
            // The rule depends on the product only through its ICMS group
            // and origin: one look-up per pair.
            auto achada = aliquotas.constFind(item.fatosRegra);
            if (achada == aliquotas.cend()) {
                const int regra = RetornaRegraICMSProduto(item.id, g.idEmpresa, g.dtInicial, *tr.database());
                const auto aliquota = platform::db::scalar<platform::Decimal>(
                    tr, QStringLiteral("select po_aliq_icms from tab_regra_icms where id_regra_icms = :regra"),
                    {{QStringLiteral("regra"), regra}});
                achada = aliquotas.insert(item.fatosRegra, aliquota.value_or(platform::Decimal()));
            }
            item.campos[10] = n(QVariant::fromValue(*achada), 2);
            g.arquivo.grava(QStringLiteral("0200"), item.campos);
        }
    }
}

void gravaRegistro0400(GeracaoSped& g)
{
    for (Rows r = platform::db::open(
             *g.tr,
             QStringLiteral("select tno.cd_interno, max(tno.nm_cfop) nm_cfop from mov_nf_comercio nf"
                            " join tab_nat_operacao tno on tno.id_nat_operacao = nf.id_nat_operacao"
                            " where nf.id_empresa = :empresa and nf.dt_sintegra between :ini and :fim"
                            " and nf.id_st_nf in (3, 4, 5) and nf.id_modelo_doc_fiscal in (1, 4, 55)"
                            " and tno.st_sped_fiscal = 'S' and coalesce(tno.st_nota_empresa, 'N') <> 'S'"
                            " group by tno.cd_interno order by tno.cd_interno"),
             ParametrosPeriodo(g));
         !r.eof(); r.next())
        g.arquivo.grava(QStringLiteral("0400"), {c(r[0].asString(), 10), c(r[1].asString(), 30)});
}

}  // namespace

QDate DataInventarioSped(const GeracaoSped& g, const QDate& hoje)
{
    if (g.inventario != 1 || g.sBlocoGerarK == QLatin1String("S"))
        return g.dtFinal;
    const QDate fimDoAno(hoje.year(), 12, 31);
    return fimDoAno == g.dtFinal ? g.dtFinal : QDate(hoje.year() - 1, 12, 31);
}

void GeraBloco0(GeracaoSped& g)
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    const QDate dataInventario = DataInventarioSped(g, hojeDe(g));
    gravaRegistro0000(g);
    g.arquivo.grava(QStringLiteral("0001"), {n(0, 0)});
    gravaRegistro0005(g);
    gravaRegistro0015(g);
    if (g.sPerfilEmpresa != QLatin1String("C"))
        gravaRegistro0100(g);
    gravaRegistro0150(g);
    gravaRegistro0190(g, dataInventario);
    gravaRegistro0200(g, dataInventario);
    gravaRegistro0400(g);
    g.arquivo.gravaEncerramento(QStringLiteral("0990"));
}

}  // namespace fiscal::sped
