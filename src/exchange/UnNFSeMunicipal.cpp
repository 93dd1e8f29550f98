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
#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "platform/db/ShortTransaction.h"
#include "shared/UnCampoFixo.h"
#include "shared/UnDatas.h"
#include "shared/UnWeb.h"

#include <QDir>
#include <QSaveFile>
#include <QTime>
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

bool nomePastaNFSe(const QString& s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (!c.isLetterOrNumber() || c.unicode() > 127)
            return false;
    return true;
}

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
    if (!nomePastaNFSe(cnpj))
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

void TextoNFSe::abre(const QString& tag, const QString& atributos)
{
    linhas_ << margem() + QLatin1Char('<') + tag + (atributos.isEmpty() ? QString() : QLatin1Char(' ') + atributos)
                   + QLatin1Char('>');
    abertos_ << tag;
}

void TextoNFSe::fecha()
{
    const QString tag = abertos_.takeLast();
    linhas_ << margem() + QStringLiteral("</") + tag + QLatin1Char('>');
}

void TextoNFSe::el(const QString& tag, const QString& valor)
{
    linhas_ << margem() + QLatin1Char('<') + tag + QLatin1Char('>') + EscapaXmlNFSe(valor) + QStringLiteral("</") + tag
                   + QLatin1Char('>');
}

void TextoNFSe::vazio(const QString& tag) { linhas_ << margem() + QLatin1Char('<') + tag + QStringLiteral("/>"); }

void TextoNFSe::linha(const QString& texto, int extra) { linhas_ << margem(extra) + texto; }

QByteArray TextoNFSe::bytes() const { return (linhas_.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8(); }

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
           + shared::DataHoraEmpresa().time().toString(QStringLiteral("HH:mm:ss"));
}

QString ItemListaIndaiatuba(const QString& codigo)
{
    const QString c = codigo.trimmed();
    if (c.isEmpty())
        return c;
    return c.length() == 4 ? c.left(2) + QLatin1Char('.') + c.mid(2) : c.left(1) + QLatin1Char('.') + c.mid(1);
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
