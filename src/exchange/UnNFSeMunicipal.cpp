#include "exchange/UnNFSeMunicipal.h"

#include "commercial/UnAcessoDados.h"
#include "exchange/UnCancelamentoNFe.h"
#include "exchange/UnDespachoNFSe.h"
#include "exchange/UnDpsNacional.h"
#include "exchange/UnNFSeBetha.h"
#include "exchange/UnNFSeCastro.h"
#include "exchange/UnNFSeEGoverne.h"
#include "exchange/UnNFSeEquiplano.h"
#include "exchange/UnNFSeFintel.h"
#include "exchange/UnNFSeIndaiatuba.h"
#include "exchange/UnRotinasNFe.h"
#include "fiscal/UnLeitoresFiscais.h"
#include "fiscal/UnTextoXML.h"
#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "platform/db/ShortTransaction.h"
#include "shared/UnCampoFixo.h"
#include "shared/UnDatas.h"
#include "shared/UnWeb.h"

#include <QDir>
#include <QSaveFile>
#include <QTime>
#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace exchange {

using commercial::transacaoTelas;
using platform::Decimal;
using platform::db::Rows;

namespace {

const QString kTituloNFSeMunicipal = QStringLiteral("Aviso do Sistema");

const QString kRegistroNFSeMunicipal = QStringLiteral(
    "select first 1 mc.id_empresa, mc.nr_nota_fiscal, mc.dt_emissao, emp.no_cnpj_cpf, tc.cd_municipio, "
    "amb.cd_opcao_tabela as cd_ambiente_nfse, tp.id_ambiente_nfse, nfs.id_nfse, nfs.cd_chave_envio_dps, "
    "(case when char_length(trim(emp.no_cnpj_cpf)) > 11 then 2 else 1 end) as tipo_inscricao "
    "from mov_nf_comercio mc inner join cad_pessoa emp on (emp.id_pessoa = mc.id_empresa) "
    "left join cad_end_pessoa cep on (cep.id_pessoa = mc.id_empresa and cep.st_fatura = 'S') "
    "left join tab_cidade tc on (tc.id_cidade = cep.id_cidade) "
    "left join mov_nfse nfs on (nfs.id_nf_comercio = mc.id_nf_comercio) "
    "left join tab_parametro tp on (tp.id_parametro = 1) "
    "left join tab_opcao_tabela amb on (amb.id_opcao_tabela = tp.id_ambiente_nfse) "
    "where mc.id_nf_comercio = :id order by nfs.id_nfse desc, cep.id_end_pessoa");

const QString kDocumentoNFSeMunicipal = QStringLiteral(
    "select first 1 mc.id_nf_comercio, mc.id_destinatario_remetente, mc.id_empresa, mc.dt_emissao, mc.dt_saida_entrada, "
    "tno.ds_serie_nf, mc.nr_nota_fiscal, mc.vl_servico, mc.vl_total_nf, mc.vl_produtos, mc.vl_ir, mc.vl_pis, mc.vl_cofins, "
    "mc.vl_inss, mc.vl_iss, mc.vl_csll, mc.vl_liquido, mc.vl_retencao_iss, mc.vl_retencao_pis, mc.vl_retencao_cofins, "
    "mc.vl_retencao_ir, mc.vl_retencao_csll, mc.po_aliquota_iss, mc.vl_desconto, mc.tx_obs_nf, mc.id_doc_origem, "
    "mc.id_nat_operacao, tno.id_codigo_operacao_nfse, tno.st_nfse_substituta, ts.cd_servico_nfe, ts.id_servico, "
    "mcs.ds_servico_nf, mcs.vl_outros_tributos, mcs.vl_outros_tributos_est, mcs.vl_outros_tributos_mun, "
    "nfse.cd_chave_acesso_nfse, nfse.cd_chave_envio_dps, nfse.no_lote_nfse "
    "from mov_nf_comercio mc inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao) "
    "inner join mov_nf_comercio_servico mcs on (mcs.id_nf_comercio = mc.id_nf_comercio) "
    "inner join tab_servico ts on (ts.id_servico = mcs.id_servico) "
    "inner join mov_nfse nfse on (nfse.id_nf_comercio = mc.id_nf_comercio) "
    "where mc.id_nf_comercio = :id order by nfse.id_nfse desc, mcs.id_nf_comercio_servico");

// A person with its billing address (inner), its main phone and NF-e
// e-mail contacts, city, state and country.
const QString kPessoaNFSeMunicipal = QStringLiteral(
    "select first 1 cp.id_pessoa, cp.nm_pessoa, cp.nm_pesquisa, cp.no_cnpj_cpf, cp.tp_pessoa, cp.no_ie_rg, "
    "cp.no_insc_municipal, cp.id_regime_tributario, cp.id_regime_especial_tributacao, cp.cd_cnae_fiscal, "
    "cp.po_aliquota_iss, cep.nm_logradouro, cep.ds_numero, cep.ds_complemento, cep.no_cep, cep.nm_bairro, "
    "tc.cd_municipio, tc.sg_estado, fone.no_fone, email.nm_e_mail, tpa.cd_pais "
    "from cad_pessoa cp inner join cad_end_pessoa cep on (cep.id_pessoa = cp.id_pessoa and cep.st_fatura = 'S') "
    "left join cad_contato_pessoa fone on (fone.id_pessoa = cp.id_pessoa and fone.st_fone_principal = 'S') "
    "left join cad_contato_pessoa email on (email.id_pessoa = cp.id_pessoa and email.st_email_nfe = 'S') "
    "left join tab_cidade tc on (tc.id_cidade = cep.id_cidade) "
    "left join tab_estado te on (te.sg_estado = tc.sg_estado) "
    "left join tab_pais tpa on (tpa.id_pais = te.id_pais) "
    "where cp.id_pessoa = :id order by cep.id_end_pessoa, fone.id_contato_pessoa, email.id_contato_pessoa");

QString semPontosNFSe(const QString& s) { return QString(s).remove(QLatin1Char('.')).trimmed(); }

// The request key and lot on the operation's latest `mov_nfse` row (the one
// the calculation made, or a new one), once.
void registraSolicitacaoNFSeMunicipal(platform::db::Transaction& tr, int idNfComercio)
{
    const platform::db::Params id{{"id", idNfComercio}};
    Rows h = firstRow(tr, kRegistroNFSeMunicipal, id);
    if (h.eof())
        platform::ui::refuse(QStringLiteral("A operação da NFS-e não foi encontrada."), platform::ui::Icon::Warning, kTituloNFSeMunicipal);
    if (!h["cd_chave_envio_dps"].asString().trimmed().isEmpty())
        return;
    const int empresa = h["id_empresa"].asInteger();
    const QString chave = ComporChaveEnvioNFSe(h["cd_municipio"].asString().trimmed(),
                                               h["cd_ambiente_nfse"].asString().trimmed(),
                                               h["tipo_inscricao"].asString().trimmed(),
                                               h["no_cnpj_cpf"].asString().trimmed(),
                                               h["nr_nota_fiscal"].asString().trimmed(), h["dt_emissao"].asDate());
    if (chave.isEmpty())
        platform::ui::refuse(QStringLiteral("A chave de envio da NFS-e não pode ser formada: confira o município, o "
                                            "ambiente, o CNPJ ou CPF da empresa, o número e a data da nota."),
                             platform::ui::Icon::Warning, kTituloNFSeMunicipal);
    ConfereContadorLoteNFSe(tr, empresa);
    // Two workstations issuing the operation at once: the operation's row
    // is held, the request read again, so one registers it and the other
    // sends the same request.
    platform::db::waitOutLockConflicts(*tr.database(), [&] {
        return firstRow(tr, QStringLiteral("select id_nf_comercio from mov_nf_comercio where id_nf_comercio = :id with lock"), id)
            .eof();
    });
    h = firstRow(tr, kRegistroNFSeMunicipal, id);
    if (h["cd_chave_envio_dps"].asString().trimmed().isEmpty()) {
        const QString lote = ProximoLoteNFSe(tr, empresa);
        const platform::db::Params valores{{"id", idNfComercio},
                                           {"nfse", h["id_nfse"].asInteger()},
                                           {"ch", chave},
                                           {"amb", h["id_ambiente_nfse"].value()},
                                           {"lote", lote},
                                           {"envio", shared::agora().toLocalTime()}};
        if (h["id_nfse"].isNull())
            exec(tr,
                 QStringLiteral("insert into mov_nfse (id_nf_comercio, cd_chave_envio_dps, cd_chave_acesso_nfse, "
                                "id_ambiente_nfse, no_lote_nfse, dh_envio_lote) values (:id, :ch, :ch, :amb, :lote, :envio)"),
                 valores);
        else
            exec(tr,
                 QStringLiteral("update mov_nfse set cd_chave_envio_dps = :ch, cd_chave_acesso_nfse = coalesce(nullif(trim("
                                "cd_chave_acesso_nfse), ''), :ch), id_ambiente_nfse = :amb, no_lote_nfse = :lote, "
                                "dh_envio_lote = :envio where id_nfse = :nfse and id_nf_comercio = :id"),
                 valores);
    }
    tr.commitWork();
}

}  // namespace

QString DocumentoNFSe::txt(const Rows& r, const char* campo) const
{
    return r.eof() || r[campo].isNull() ? QString() : r[campo].asString().trimmed();
}

Decimal DocumentoNFSe::dec(const Rows& r, const char* campo) const
{
    return r.eof() || r[campo].isNull() ? Decimal() : r[campo].asDecimal();
}

QString DocumentoNFSe::valor(const char* campo) const { return ValorNFSe(dec(doc, campo)); }

QString DocumentoNFSe::tratado(const Rows& r, const char* campo) const { return TratarTextoXML(txt(r, campo)); }

int DocumentoNFSe::inteiro(const Rows& r, const char* campo) const
{
    return r.eof() || r[campo].isNull() ? 0 : r[campo].asInteger();
}

DocumentoNFSe AbreDocumentoNFSe(int idNfComercio)
{
    auto& tr = transacaoTelas();
    // The parties' documents as the layouts take them, checked before
    // anything is registered or written.
    const Rows partes = firstRow(tr,
                                 QStringLiteral("select emp.no_cnpj_cpf, emp.nm_pessoa, tom.no_cnpj_cpf as doc_tomador, "
                                                "tom.nm_pessoa as nm_tomador from mov_nf_comercio mc inner join cad_pessoa emp "
                                                "on (emp.id_pessoa = mc.id_empresa) left join cad_pessoa tom on "
                                                "(tom.id_pessoa = mc.id_destinatario_remetente) where mc.id_nf_comercio = :id"),
                                 {{"id", idNfComercio}});
    QString cnpj;
    if (!partes.eof()) {
        cnpj = DocumentoParte(partes["no_cnpj_cpf"].asString(), partes["nm_pessoa"].asString()).numero;
        DocumentoParte(partes["doc_tomador"].asString(), partes["nm_tomador"].asString());
    }
    if (!NomeArquivoNFSe(cnpj))
        platform::ui::refuse(QStringLiteral("O CNPJ da empresa não pode nomear a pasta da NFS-e: ") + cnpj,
                             platform::ui::Icon::Warning, kTituloNFSeMunicipal);
    const QString raiz = RetornaPastaRaizNFSe();
    if (raiz.trimmed().isEmpty() || raiz == QDir::separator())
        platform::ui::refuse(QStringLiteral("Informe a pasta raiz da NFS-e nos parâmetros."), platform::ui::Icon::Warning,
                             kTituloNFSeMunicipal);
    // What the request needs is checked before a key and a lot are taken.
    const Rows falta = firstRow(tr,
                                QStringLiteral("select (select count(*) from mov_nf_comercio_servico mcs inner join tab_servico "
                                               "ts on (ts.id_servico = mcs.id_servico) where mcs.id_nf_comercio = "
                                               "mc.id_nf_comercio) as servicos, (select count(*) from cad_end_pessoa cep where "
                                               "cep.id_pessoa = mc.id_destinatario_remetente and cep.st_fatura = 'S') as tomador, "
                                               "(select count(*) from cad_end_pessoa cep where cep.id_pessoa = mc.id_empresa and "
                                               "cep.st_fatura = 'S') as empresa from mov_nf_comercio mc where mc.id_nf_comercio = :id"),
                                {{"id", idNfComercio}});
    if (falta.eof() || falta["servicos"].asInteger() == 0)
        platform::ui::refuse(QStringLiteral("A operação não tem serviço para a NFS-e."), platform::ui::Icon::Warning,
                             kTituloNFSeMunicipal);
    if (falta["tomador"].asInteger() == 0)
        platform::ui::refuse(QStringLiteral("O tomador do serviço não tem endereço de faturamento."),
                             platform::ui::Icon::Warning, kTituloNFSeMunicipal);
    if (falta["empresa"].asInteger() == 0)
        platform::ui::refuse(QStringLiteral("A empresa não tem endereço de faturamento."), platform::ui::Icon::Warning,
                             kTituloNFSeMunicipal);
    registraSolicitacaoNFSeMunicipal(tr, idNfComercio);

    DocumentoNFSe d;
    d.id = idNfComercio;
    d.doc = firstRow(tr, kDocumentoNFSeMunicipal, {{"id", idNfComercio}});
    if (d.doc.eof())
        platform::ui::refuse(QStringLiteral("A operação não tem serviço para a NFS-e."), platform::ui::Icon::Warning, kTituloNFSeMunicipal);
    d.tomador = firstRow(tr, kPessoaNFSeMunicipal, {{"id", d.doc["id_destinatario_remetente"].asInteger()}});
    if (d.tomador.eof())
        platform::ui::refuse(QStringLiteral("O tomador do serviço não tem endereço de faturamento."),
                             platform::ui::Icon::Warning, kTituloNFSeMunicipal);
    d.empresa = firstRow(tr, kPessoaNFSeMunicipal, {{"id", d.doc["id_empresa"].asInteger()}});
    if (d.empresa.eof())
        platform::ui::refuse(QStringLiteral("A empresa não tem endereço de faturamento."), platform::ui::Icon::Warning,
                             kTituloNFSeMunicipal);
    d.chave = d.txt(d.doc, "cd_chave_envio_dps");
    d.lote = d.txt(d.doc, "no_lote_nfse");
    d.substituta = d.txt(d.doc, "st_nfse_substituta") == QLatin1String("S");
    d.opcaoOperacao = CodigoOpcaoNFSe(tr, d.doc["id_codigo_operacao_nfse"]);
    CriarPastasNFSe(raiz, cnpj);
    d.pasta = RetornaPastaNFSe(1, raiz, cnpj);
    if (!QDir(d.pasta).exists() && !QDir().mkpath(d.pasta))
        throw std::runtime_error(("Não foi possível criar a pasta " + d.pasta).toStdString());
    return d;
}

void GravaArquivoNFSe(const QString& caminho, const QByteArray& conteudo)
{
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(conteudo) != conteudo.size() || !arquivo.commit())
        throw std::runtime_error(("Não foi possível gravar o arquivo " + caminho + ": " + arquivo.errorString()).toStdString());
}

QString EscapaXmlNFSe(const QString& texto)
{
    QString s;
    s.reserve(texto.size());
    for (QChar c : texto) {
        switch (c.unicode()) {
        case '&': s += QStringLiteral("&amp;"); break;
        case '<': s += QStringLiteral("&lt;"); break;
        case '>': s += QStringLiteral("&gt;"); break;
        case '"': s += QStringLiteral("&quot;"); break;
        default: s += c;
        }
    }
    return s;
}

ElementosNFSe JuntaNFSe(std::initializer_list<ElementosNFSe> blocos)
{
    ElementosNFSe todos;
    for (const ElementosNFSe& b : blocos)
        todos.insert(todos.end(), b.begin(), b.end());
    return todos;
}

QByteArray TextoLayoutNFSe(const QString& declaracao, const ElementosNFSe& elementos)
{
    QStringList linhas{declaracao};
    QStringList abertos;
    const auto margem = [&](int extra) { return QString(int(abertos.size()) * 2 + extra, QLatin1Char(' ')); };
    const auto fecha = [&] {
        const QString tag = abertos.takeLast();
        linhas << margem(0) + QStringLiteral("</") + tag + QLatin1Char('>');
    };
    int fora = -1;  // the level of a group left out: what is under it goes too
    for (const ElementoNFSe& e : elementos) {
        if (fora >= 0 && e.nivel > fora)
            continue;
        fora = -1;
        while (abertos.size() > e.nivel)
            fecha();
        if (abertos.size() != e.nivel)
            throw std::logic_error(std::string("NFS-e layout skips a level at ") + e.tag);
        const QString tag = QLatin1String(e.tag);
        if (!e.presente) {
            if (e.tipo == ElementoNFSe::Grupo)
                fora = e.nivel;
            continue;
        }
        switch (e.tipo) {
        case ElementoNFSe::Texto:
            linhas << margem(0) + QLatin1Char('<') + tag + QLatin1Char('>') + EscapaXmlNFSe(e.valor) + QStringLiteral("</")
                          + tag + QLatin1Char('>');
            break;
        case ElementoNFSe::Grupo:
            linhas << margem(0) + QLatin1Char('<') + tag + (e.valor.isEmpty() ? QString() : QLatin1Char(' ') + e.valor)
                          + QLatin1Char('>');
            abertos << tag;
            break;
        case ElementoNFSe::Vazio: linhas << margem(0) + QLatin1Char('<') + tag + QStringLiteral("/>"); break;
        case ElementoNFSe::Itens:
            linhas << margem(0) + QLatin1Char('<') + tag + QLatin1Char('>');
            for (qsizetype i = 0; i < e.itens.size(); ++i)
                linhas << margem(2) + (i == 0 ? QStringLiteral("{") : QStringLiteral(" ")) + e.itens[i]
                              + (i + 1 == e.itens.size() ? QStringLiteral("}") : QString());
            linhas << margem(0) + QStringLiteral("</") + tag + QLatin1Char('>');
            break;
        }
    }
    while (!abertos.isEmpty())
        fecha();
    return (linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

QString EscreveNFSe(const DocumentoNFSe& d, const ElementosNFSe& elementos, bool pedidoSubstituicao,
                    const QString& declaracao)
{
    const QString arquivo = d.arquivo(pedidoSubstituicao && d.substituta ? QStringLiteral("-ped-substnfse.xml")
                                                                         : QStringLiteral("-env-loterps.xml"));
    GravaArquivoNFSe(arquivo, TextoLayoutNFSe(declaracao, elementos));
    return arquivo;
}

ElementosNFSe CpfCnpjBlocoNFSe(int nivel, const QString& documento)
{
    const auto [tag, valor] = CpfCnpjNFSe(documento);
    return {{nivel, "CpfCnpj", {}, true, ElementoNFSe::Grupo}, {nivel + 1, tag == QLatin1String("Cpf") ? "Cpf" : "Cnpj", valor}};
}

ElementosNFSe IdentificacaoRpsNFSe(int nivel, const QString& numero, const QString& serie, const char* tag, bool presente)
{
    return {{nivel, tag, {}, presente, ElementoNFSe::Grupo},
            {nivel + 1, "Numero", numero},
            {nivel + 1, "Serie", serie},
            {nivel + 1, "Tipo", QStringLiteral("1")}};
}

ElementosNFSe LoteRpsNFSe(const QString& xmlns, const QString& atributosLote, const QString& lote,
                          const ElementosNFSe& documentoPrestador, const QString& inscricao, const QString& atributosLista)
{
    return JuntaNFSe({{{0, "EnviarLoteRpsEnvio", QStringLiteral("xmlns=\"%1\"").arg(EscapaXmlNFSe(xmlns)), true,
                        ElementoNFSe::Grupo},
                       {1, "LoteRps", atributosLote, true, ElementoNFSe::Grupo},
                       {2, "NumeroLote", lote}},
                      documentoPrestador,
                      {{2, "InscricaoMunicipal", inscricao},
                       {2, "QuantidadeRps", QStringLiteral("1")},
                       {2, "ListaRps", atributosLista, true, ElementoNFSe::Grupo},
                       {3, "Rps", {}, true, ElementoNFSe::Grupo}}});
}

ElementosNFSe ValoresRetidosNFSe(int nivel, const DocumentoNFSe& d, const QString& deducoes)
{
    return {{nivel, "ValorServicos", d.valor("vl_total_nf")},    {nivel, "ValorDeducoes", deducoes},
            {nivel, "ValorPis", d.valor("vl_retencao_pis")},     {nivel, "ValorCofins", d.valor("vl_retencao_cofins")},
            {nivel, "ValorInss", d.valor("vl_inss")},            {nivel, "ValorIr", d.valor("vl_retencao_ir")},
            {nivel, "ValorCsll", d.valor("vl_retencao_csll")}};
}

TomadorNFSe LeTomadorNFSe(const DocumentoNFSe& d)
{
    const Rows& tom = d.tomador;
    TomadorNFSe t;
    t.documento = d.txt(tom, "no_cnpj_cpf");
    t.razao = d.tratado(tom, "nm_pessoa");
    t.logradouro = d.tratado(tom, "nm_logradouro");
    t.numero = d.tratado(tom, "ds_numero");
    t.complemento = d.tratado(tom, "ds_complemento");
    t.bairro = d.tratado(tom, "nm_bairro");
    t.municipio = d.tratado(tom, "cd_municipio");
    t.uf = d.tratado(tom, "sg_estado");
    t.pais = d.tratado(tom, "cd_pais");
    t.cep = d.tratado(tom, "no_cep");
    t.telefone = FormataTelefoneXML(d.tratado(tom, "no_fone")).left(10);
    t.email = d.tratado(tom, "nm_e_mail");
    return t;
}

ElementosNFSe TomadorBlocoNFSe(int nivel, const char* tag, const TomadorNFSe& t)
{
    const int n = nivel + 2;
    return JuntaNFSe({{{nivel, tag, {}, true, ElementoNFSe::Grupo},
                       {nivel + 1, "IdentificacaoTomador", {}, true, ElementoNFSe::Grupo}},
                      CpfCnpjBlocoNFSe(n, t.documento),
                      {{n, "InscricaoMunicipal", t.inscricao, !t.inscricao.trimmed().isEmpty()},
                       {nivel + 1, "RazaoSocial", t.razao},
                       {nivel + 1, "Endereco", {}, true, ElementoNFSe::Grupo},
                       {n, "Endereco", t.logradouro},
                       {n, "Numero", t.numero},
                       {n, "Complemento", t.complemento, t.complementoVazio || !t.complemento.isEmpty()},
                       {n, "Bairro", t.bairro},
                       {n, "CodigoMunicipio", t.municipio},
                       {n, "Uf", t.uf},
                       {n, "CodigoPais", t.pais, t.comPais},
                       {n, "Cep", t.cep},
                       {nivel + 1, "Contato", {}, t.contato, ElementoNFSe::Grupo},
                       {n, "Telefone", t.telefone, t.comTelefone},
                       {n, "Email", t.email, t.comEmail}}});
}

ElementosNFSe ElementosLoteAbrasfNFSe(const DocumentoNFSe& d, const LoteAbrasfNFSe& v)
{
    const Rows& doc = d.doc;
    const Rows& emp = d.empresa;
    constexpr auto G = ElementoNFSe::Grupo;
    const QString cnpj = SomenteNumerosNFe(d.txt(emp, "no_cnpj_cpf"));
    const QString inscricao = d.txt(emp, "no_insc_municipal");
    return JuntaNFSe({
        LoteRpsNFSe(v.xmlns, v.atributosLote, d.lote, {{2, "Cnpj", cnpj}}, inscricao, v.atributosLista),
        {{4, "InfRps", v.atributosRps, true, G}},
        IdentificacaoRpsNFSe(5, d.lote, d.txt(doc, "ds_serie_nf")),
        {{5, "DataEmissao", DataHoraRpsNFSe(doc["dt_emissao"].asDate())},
         {5, "NaturezaOperacao", v.natureza},
         {5, "RegimeEspecialTributacao", CodigoOpcaoNFSe(transacaoTelas(), emp["id_regime_especial_tributacao"])},
         {5, "OptanteSimplesNacional", OptanteSimplesNFSe(d.inteiro(emp, "id_regime_tributario"))},
         {5, "IncentivadorCultural", QStringLiteral("2")},
         {5, "Status", QStringLiteral("1")},
         {5, "Servico", {}, true, G},
         {6, "Valores", {}, true, G}},
        ValoresRetidosNFSe(7, d, v.deducoes),
        {{7, "IssRetido", v.issRetido},
         {7, "ValorIss", d.valor("vl_iss")},
         {7, "ValorIssRetido", d.valor("vl_retencao_iss")},
         {7, "OutrasRetencoes", QStringLiteral("0.00")},
         {7, "BaseCalculo", d.valor("vl_servico")},
         {7, "Aliquota", v.aliquota},
         {7, "ValorLiquidoNfse", d.valor("vl_liquido")},
         {7, "DescontoIncondicionado", QStringLiteral("0.00")},
         {7, "DescontoCondicionado", QStringLiteral("0.00")},
         {6, "ItemListaServico", d.tratado(doc, "cd_servico_nfe")},
         {6, "Discriminacao", v.discriminacao, v.itens.isEmpty()},
         {6, "Discriminacao", {}, !v.itens.isEmpty(), ElementoNFSe::Itens, v.itens},
         {6, "CodigoMunicipio", QString::number(::RetornaMunicipioEntrega(d.inteiro(doc, "id_destinatario_remetente")))},
         {5, "Prestador", {}, true, G},
         {6, "Cnpj", cnpj},
         {6, "InscricaoMunicipal", inscricao}},
        TomadorBlocoNFSe(5, "Tomador", v.tomador),
    });
}

namespace {

ElementosNFSe::iterator elementoNFSe(ElementosNFSe& elementos, const char* tag)
{
    const auto e = std::find_if(elementos.begin(), elementos.end(),
                                [&](const ElementoNFSe& x) { return std::strcmp(x.tag, tag) == 0; });
    if (e == elementos.end())
        throw std::logic_error(std::string("NFS-e layout has no ") + tag);
    return e;
}

}  // namespace

void InsereAposNFSe(ElementosNFSe& elementos, const char* apos, ElementoNFSe e)
{
    elementos.insert(elementoNFSe(elementos, apos) + 1, std::move(e));
}

void MoveAposNFSe(ElementosNFSe& elementos, const char* tag, const char* apos)
{
    const auto e = elementoNFSe(elementos, tag);
    ElementoNFSe movido = *e;
    elementos.erase(e);
    InsereAposNFSe(elementos, apos, std::move(movido));
}

QStringList ItensDiscriminacaoNFSe(const QString& descricao, const QString& valorServico, int notaOrigem,
                                   const QString& produtos, const QString& deducoes)
{
    return {QStringLiteral("[[Descricao=") + EscapaXmlNFSe(descricao) + QStringLiteral("][Quantidade=1.000][ValorUnitario=")
                + valorServico + QStringLiteral("]]"),
            QStringLiteral("[[Descricao=Produtos conforme nossa NF-e nr. ") + QString::number(notaOrigem)
                + QStringLiteral("][Quantidade=1.000][ValorUnitario=") + produtos + QStringLiteral("][Deducoes=") + deducoes
                + QStringLiteral("]]")};
}

std::pair<QString, QString> CpfCnpjNFSe(const QString& documento)
{
    const QString digitos = SomenteNumerosNFe(documento);
    return {digitos.size() == 11 ? QStringLiteral("Cpf") : QStringLiteral("Cnpj"), digitos};
}

QString OptanteSimplesNFSe(int idRegimeTributario)
{
    return idRegimeTributario == -158 ? QStringLiteral("1") : QStringLiteral("2");
}

QString CodigoOpcaoNFSe(platform::db::Transaction& tr, const platform::db::Field& idOpcao)
{
    if (idOpcao.isNull())
        return QStringLiteral("1");
    const QString codigo = scalarOr<QString>(tr,
                                             QStringLiteral("select cd_opcao_tabela from tab_opcao_tabela where "
                                                            "id_opcao_tabela = :id"),
                                             {{"id", idOpcao.asInteger()}}, QString())
                               .trimmed();
    return codigo.isEmpty() ? QStringLiteral("1") : codigo;
}

QString ValorNFSe(const Decimal& valor) { return FormatarNumeroXML(2, valor); }

QString ValorVirgulaNFSe(const Decimal& valor) { return ValorNFSe(valor).replace(QLatin1Char('.'), QLatin1Char(',')); }

QString NamespaceNFSe(const QString& chave, const QString& padrao)
{
    const QString valor = shared::settingValue(QStringLiteral("NFSe/") + chave).trimmed();
    return valor.isEmpty() ? padrao : valor;
}

QString DataHoraRpsNFSe(const QDate& data)
{
    return data.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('T')
           + shared::agoraEmpresa().time().toString(QStringLiteral("HH:mm:ss"));
}

namespace {

// The code's digits when they give an item and its two-digit sub-item
// ("1401", "107"; points left out), else empty.
QString digitosItemLista(const QString& codigo)
{
    const QString c = semPontosNFSe(codigo);
    const bool digitos =
        std::all_of(c.begin(), c.end(), [](QChar ch) { return ch >= QLatin1Char('0') && ch <= QLatin1Char('9'); });
    return digitos && (c.length() == 3 || c.length() == 4) ? c : QString();
}

}  // namespace

QString ItemListaIndaiatuba(const QString& codigo)
{
    const QString c = digitosItemLista(codigo);
    if (c.isEmpty())
        throw std::runtime_error(
            ("O código de serviço da NFS-e não forma item e subitem da lista de serviços: \"" + codigo + "\"").toStdString());
    return c.length() == 4 ? c.left(2) + QLatin1Char('.') + c.mid(2) : c.left(1) + QLatin1Char('.') + c.mid(1);
}

void ConfereItemListaNFSe(int idNfComercio)
{
    const Rows s = firstRow(transacaoTelas(),
                            QStringLiteral("select first 1 ts.cd_servico, ts.nm_servico, ts.cd_servico_nfe from "
                                           "mov_nf_comercio_servico mcs inner join tab_servico ts on (ts.id_servico = "
                                           "mcs.id_servico) where mcs.id_nf_comercio = :id order by mcs.id_nf_comercio_servico"),
                            {{"id", idNfComercio}});
    if (s.eof())
        return;  // no service: the document's own check refuses it
    const QString codigo = s["cd_servico_nfe"].asString().trimmed();
    if (!digitosItemLista(codigo).isEmpty())
        return;
    const QString servico = s["cd_servico"].asString().trimmed() + QStringLiteral(" - ") + s["nm_servico"].asString().trimmed();
    const QString falta = codigo.isEmpty()
                              ? QStringLiteral("O serviço %1 não tem o código ISSQN da NFS-e.").arg(servico)
                              : QStringLiteral("O código ISSQN \"%1\" do serviço %2 não forma item e subitem da lista de "
                                               "serviços da NFS-e.")
                                    .arg(codigo, servico);
    platform::ui::refuse(falta + QStringLiteral(" Informe no serviço o item e o subitem de dois dígitos (1401 para o item "
                                                "14.01, 107 para o item 1.07)."),
                         platform::ui::Icon::Warning, kTituloNFSeMunicipal);
}

QString ItemListaPontaGrossa(const QString& codigo)
{
    // A code kept with its point ("14.01") is the item it names.
    const QString digitos = semPontosNFSe(codigo);
    bool ok = false;
    const int n = digitos.toInt(&ok);
    if (!ok)
        throw std::runtime_error(("O código de serviço da NFS-e não é um número: " + codigo).toStdString());
    const QString m = QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
    const QString item = m.left(2) + QLatin1Char('.') + m.right(2);
    return item.startsWith(QLatin1Char('0')) ? item.mid(1) : item;
}

QString ItemListaCastro(const QString& codigo) { return semPontosNFSe(codigo); }

int RetornaNumeroNotaMesmaOrigem(int idNfComercio, int idDocOrigem)
{
    if (idDocOrigem == 0)
        return 0;
    return scalarOr<int>(transacaoTelas(),
                         QStringLiteral("select first 1 nr_nota_fiscal from mov_nf_comercio where id_doc_origem = :origem "
                                        "and id_nf_comercio <> :id order by id_nf_comercio"),
                         {{"origem", idDocOrigem}, {"id", idNfComercio}}, 0);
}

QString RetornaMensagemFisco(int idNatOperacao)
{
    return scalarOr<QString>(transacaoTelas(),
                             QStringLiteral("select tx_msg_fisco from tab_nat_operacao where id_nat_operacao = :id"),
                             {{"id", idNatOperacao}}, QString());
}

void InstalaNFSeMunicipal()
{
    EscritoresNFSe& e = escritoresNFSe();
    e.indaiatuba = [](int id, bool) { GerarNFSeIndaiatuba(id); };
    e.betha = [](int id, bool) { GerarNFSeBetha(id); };
    e.equiplano = [](int id, bool) { GerarNFSeEquiplano(id); };
    e.castro = [](int id, bool) { GerarNFSeCastro(id); };
    e.egoverne = [](int id, bool) { GerarNFSeEGoverne(id); };
    e.fintel = [](int id) { GerarNFSeFintel(id); };
    cancelamentosNFSe().castro = [](int id, const QString& motivo) { GerarCancelamentoNFSeCastro(id, motivo); };
}

}  // namespace exchange
