/*
 * Builds the XML files that ask for an NFS-e to be issued or cancelled, and finds the returned XML
 * again for printing. On the issuing path GerarLoteDpsNacional checks the parties and the folder,
 * CarregarDps registers the request in mov_nfse and gathers the data, GerarXmlDps turns them into
 * XML and gravaInteiro writes the file. The sending key kept in mov_nfse ties the steps together,
 * as it names the request, the cancellation and the returned files. Municipality 4100400 has an
 * XML layout of its own and takes its lot number from a counter. InstalaNFSeNacional hooks the
 * functions into the shared routine tables.
 */
#include "exchange/UnDpsNacional.h"

#include "commercial/UnAcessoDados.h"
#include "exchange/UnCancelamentoNFe.h"
#include "commercial/UnDocumentosTransporteOperacao.h"
#include "exchange/UnDespachoNFSe.h"
#include "exchange/UnNFeOperacao.h"
#include "exchange/UnRotinasNFe.h"
#include "fiscal/UnTextoXML.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/ShortTransaction.h"
#include "platform/db/Sql.h"
#include "shared/UnDatas.h"
#include "shared/UnWeb.h"
#include "shared/UnPastaServidor.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QXmlStreamWriter>
#include <stdexcept>

namespace exchange {

using commercial::transacaoTelas;
using platform::db::Rows;

namespace {

const QString kTitulo = QStringLiteral("Aviso do Sistema");
// The two namespaces belong to the two layouts: this one is the default namespace of the national
// XML, the other is bound to the prefix "e" for municipality 4100400.
const QString kNsNacional = QStringLiteral("http://www.sped.fazenda.gov.br/nfse");
const QString kNsBetha = QStringLiteral("http://www.betha.com.br/e-nota-dps");

// Holds the generator in a function-local static, so it exists from the first use on. It is
// returned by reference because setAleatorioChaveDps replaces it in place.
std::function<int()>& aleatorio()
{
    // bounded leaves out its upper limit, so the numbers run from 0 to 999999998 and fit the nine
    // places they get in the key.
    static std::function<int()> g = [] { return int(QRandomGenerator::global()->bounded(999999999)); };
    return g;
}

// A missing row and blank text both come out as empty text, which Escritor::el then leaves out of
// the XML.
QString txt(const Rows& r, const char* campo) { return r.eof() ? QString() : r[campo].asString().trimmed(); }
// A missing row or a null counts as zero, so amounts can be compared and written without further
// tests.
platform::Decimal dec(const Rows& r, const char* campo)
{
    return r.eof() || r[campo].isNull() ? platform::Decimal() : r[campo].asDecimal();
}

// Accepts just the ASCII digits 0 to 9; QChar's own digit test would also let digits of other
// scripts through.
QString somenteDigitos(const QString& s)
{
    QString d;
    for (QChar c : s)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            d += c;
    return d;
}

// The XML needs a decimal point: "12,50" becomes "12.50". Zero gives "0.00", which is not empty,
// so el writes it; an amount that must be absent when zero needs a test of its own before the
// call.
QString valorXml(const platform::Decimal& v) { return v.toBrazilian(2, false).replace(QLatin1Char(','), QLatin1Char('.')); }

// An invalid date gives empty text, so its element is left out.
QString dataHoraXml(const QDateTime& dh, const QString& fuso)
{
    return dh.isValid() ? shared::formatNetworkDateTime(dh, fuso) : QString();
}

// The company's "Envio" folder, made when missing.
QString pastaEnvio(const QString& cnpj)
{
    // The document becomes a folder name, so it is tested before a path is built from it:
    // separators, dots and spaces are refused here.
    if (!NomeArquivoNFSe(cnpj))
        platform::ui::refuse(QStringLiteral("O CNPJ da empresa não pode nomear a pasta da NFS-e: ") + cnpj,
                             platform::ui::Icon::Warning, kTitulo);
    // A root made of the separator alone is treated as not set; otherwise the folders would be
    // made at the top of the drive.
    const QString raiz = RetornaPastaRaizNFSe();
    if (raiz.trimmed().isEmpty() || raiz == QDir::separator())
        platform::ui::refuse(QStringLiteral("Informe a pasta raiz da NFS-e nos parâmetros."), platform::ui::Icon::Warning,
                             kTitulo);
    const QString pasta = RetornaPastaNFSe(1, raiz, cnpj);
    // mkpath makes the missing parent folders too and succeeds when the folder is already there.
    // Its result is not looked at; a folder that could not be made shows up when gravaInteiro
    // opens the file.
    QDir().mkpath(pasta);
    return pasta;
}

// Replaces the file whole or not at all. QSaveFile writes to a temporary file and puts it in place
// at commit, so a program reading the folder does not meet half an XML. When a step fails the
// exception leaves the function, the temporary file is dropped and a file already there stays as
// it was.
void gravaInteiro(const QString& caminho, const QByteArray& xml)
{
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(xml) != xml.size() || !arquivo.commit())
        throw std::runtime_error(("Não foi possível gravar o arquivo " + caminho + ": " + arquivo.errorString()).toStdString());
}

// Elements written with a fixed prefix ("" or "e:"); simple ones only when
// their text is not empty.
class Escritor {
public:
    // The writer keeps a pointer to destino, so the array must outlive this object. The prefix is
    // plain text put before the names; the writer does not know it as a namespace, so the caller
    // has to write the matching xmlns attribute by hand.
    Escritor(QByteArray& destino, QString prefixo) : w_(&destino), p_(std::move(prefixo))
    {
        w_.setAutoFormatting(true);
        w_.setAutoFormattingIndent(2);
        w_.writeStartDocument(QStringLiteral("1.0"));
    }
    void abre(const QString& nome) { w_.writeStartElement(p_ + nome); }
    // For elements that stand in the default namespace even when the document uses a prefix. It is
    // closed with the same fecha as the others.
    void abreSemPrefixo(const QString& nome) { w_.writeStartElement(nome); }
    // Must follow directly after the element is opened, before any child or text, because
    // QXmlStreamWriter can add attributes only to a start tag that is still open. An empty value
    // writes no attribute.
    void atributo(const QString& nome, const QString& valor)
    {
        if (!valor.isEmpty())
            w_.writeAttribute(nome, valor);
    }
    void fecha() { w_.writeEndElement(); }
    // Leaving out empty values is what makes optional fields optional: callers pass what they have
    // and need no test. A required field that is empty therefore goes missing without any sign
    // here.
    void el(const QString& nome, const QString& valor)
    {
        if (!valor.isEmpty())
            w_.writeTextElement(p_ + nome, valor);
    }
    void fim() { w_.writeEndDocument(); }

private:
    QXmlStreamWriter w_;
    QString p_;
};

// Writes the content of infDPS for both layouts; GerarXmlDps opens and closes the element around
// it. The calls stand in the order of the elements in the XML, so moving one changes the document.
// The two layouts differ in the number, the service description, the place of pAliq and the extra
// pTotTribSN.
void escreveInfDps(Escritor& x, const Dps& d, bool betha)
{
    x.el(QStringLiteral("tpAmb"), d.tpAmb);
    x.el(QStringLiteral("dhEmi"), dataHoraXml(d.dhEmi, d.fuso));
    x.el(QStringLiteral("verAplic"), d.verAplic);
    x.el(QStringLiteral("serie"), d.serie);
    // The layout with the prefix is numbered by lot. GerarXmlDps puts the same lot at the end of
    // the id attribute, so the two must change together.
    x.el(QStringLiteral("nDPS"), betha ? d.LoteNFSe : d.nDPS);
    x.el(QStringLiteral("dCompet"), d.dCompet.isValid() ? d.dCompet.toString(QStringLiteral("yyyy-MM-dd")) : QString());
    x.el(QStringLiteral("tpEmit"), d.tpEmit);
    x.el(QStringLiteral("cLocEmi"), d.cLocEmi);

    x.abre(QStringLiteral("prest"));
    // The provider has one field for either document, so the length picks the tag: up to 11
    // characters is a CPF, more is a CNPJ. The taker below has separate fields and goes by
    // TipoPessoa.
    x.el(d.prest.CNPJ.length() <= 11 ? QStringLiteral("CPF") : QStringLiteral("CNPJ"), d.prest.CNPJ);
    x.el(QStringLiteral("IM"), d.prest.IM);
    x.abre(QStringLiteral("regTrib"));
    x.el(QStringLiteral("opSimpNac"), d.prest.regTrib.opSimpNac);
    x.el(QStringLiteral("regApTribSN"), d.prest.regTrib.regApTribSN);
    x.el(QStringLiteral("regEspTrib"), d.prest.regTrib.regEspTrib);
    x.fecha();
    x.fecha();

    x.abre(QStringLiteral("toma"));
    if (d.toma.TipoPessoa == QLatin1String("F"))
        x.el(QStringLiteral("CPF"), d.toma.CPF);
    else
        x.el(QStringLiteral("CNPJ"), d.toma.CNPJ);
    x.el(QStringLiteral("IM"), d.toma.IM);
    x.el(QStringLiteral("xNome"), d.toma.xNome);
    x.abre(QStringLiteral("end"));
    // City and postal code belong inside endNac, while street, number, complement and district
    // follow it directly under end.
    x.abre(QStringLiteral("endNac"));
    x.el(QStringLiteral("cMun"), d.toma.endereco.cMun);
    x.el(QStringLiteral("CEP"), d.toma.endereco.CEP);
    x.fecha();
    x.el(QStringLiteral("xLgr"), d.toma.endereco.xLgr);
    x.el(QStringLiteral("nro"), d.toma.endereco.nro);
    x.el(QStringLiteral("xCpl"), d.toma.endereco.xCpl);
    x.el(QStringLiteral("xBairro"), d.toma.endereco.xBairro);
    x.fecha();
    x.fecha();

    x.abre(QStringLiteral("serv"));
    x.abre(QStringLiteral("locPrest"));
    x.el(QStringLiteral("cLocPrestacao"), d.cLocPrestacao);
    x.fecha();
    x.abre(QStringLiteral("cServ"));
    const auto& c = d.cServ;
    x.el(QStringLiteral("cTribNac"), c.cTribNac);
    // CarregarDps pads the municipal code to three places, so a service without one arrives here
    // as "000". That value is the sign to leave the element out.
    if (c.cTribMun != QLatin1String("000"))
        x.el(QStringLiteral("cTribMun"), c.cTribMun);
    // Works on a copy, as the delivery address is added to the text for one layout only and the
    // Dps itself stays unchanged.
    QString descricao = c.xDescServ;
    if (betha)
        descricao += QStringLiteral(" - Local de Entrega/Prestação: ") + c.obra.endereco.xLgr + QStringLiteral(", ")
                     + c.obra.endereco.nro + QStringLiteral(" - ") + c.obra.endereco.xCpl + QStringLiteral(" - ")
                     + c.obra.endereco.Cidade + QStringLiteral(" - ") + c.obra.endereco.UF;
    x.el(QStringLiteral("xDescServ"), descricao);
    x.el(QStringLiteral("cNBS"), c.cNBS);
    x.el(QStringLiteral("cIntContrib"), c.cIntContrib);
    x.fecha();
    // The block depends on the service's own setting, not on whether the delivery address has
    // data.
    if (c.IncluirDadosObra == QLatin1String("S")) {
        x.abre(QStringLiteral("obra"));
        x.el(QStringLiteral("inscImobFisc"), c.obra.inscImobFisc);
        // The work is identified either by its code or by its address; a code that is filled in
        // makes the address unnecessary.
        if (!c.obra.cObra.isEmpty()) {
            x.el(QStringLiteral("cObra"), c.obra.cObra);
        } else {
            x.abre(QStringLiteral("end"));
            x.el(QStringLiteral("CEP"), c.obra.endereco.CEP);
            x.el(QStringLiteral("xLgr"), c.obra.endereco.xLgr);
            x.el(QStringLiteral("nro"), c.obra.endereco.nro);
            x.el(QStringLiteral("xCpl"), c.obra.endereco.xCpl);
            x.el(QStringLiteral("xBairro"), c.obra.endereco.xBairro);
            x.fecha();
        }
        x.fecha();
    }
    x.fecha();

    const auto& v = d.valores;
    x.abre(QStringLiteral("valores"));
    x.abre(QStringLiteral("vServPrest"));
    x.el(QStringLiteral("vServ"), valorXml(v.ValorNF));
    x.fecha();
    x.abre(QStringLiteral("trib"));
    x.abre(QStringLiteral("tribMun"));
    x.el(QStringLiteral("tribISSQN"), v.tribISSQN);
    // "2" is the value CarregarDps sets when ISS was withheld. The rate is written in that case
    // only, although the Dps carries the city's rate regardless.
    const bool retido = v.tpRetISSQN == QLatin1String("2");
    // The rate comes before tpRetISSQN in one layout and after it in the other, hence two tests
    // around the same element. They exclude each other, so pAliq appears once at most.
    if (betha && retido)
        x.el(QStringLiteral("pAliq"), valorXml(v.pAliq));
    x.el(QStringLiteral("tpRetISSQN"), v.tpRetISSQN);
    if (!betha && retido)
        x.el(QStringLiteral("pAliq"), valorXml(v.pAliq));
    x.fecha();
    x.abre(QStringLiteral("tribFed"));
    // Tested here because valorXml turns zero into "0.00", which el would write as a withheld
    // amount of nothing.
    if (v.vRetIRRF > platform::Decimal())
        x.el(QStringLiteral("vRetIRRF"), valorXml(v.vRetIRRF));
    if (v.vRetCSLL > platform::Decimal())
        x.el(QStringLiteral("vRetCSLL"), valorXml(v.vRetCSLL));
    x.fecha();
    x.abre(QStringLiteral("totTrib"));
    x.abre(QStringLiteral("pTotTrib"));
    // These three percentages are written even at zero, so an NBS code without a row in the rate
    // table shows as "0.00".
    x.el(QStringLiteral("pTotTribFed"), valorXml(v.pTotTribFed));
    x.el(QStringLiteral("pTotTribEst"), valorXml(v.pTotTribEst));
    x.el(QStringLiteral("pTotTribMun"), valorXml(v.pTotTribMun));
    x.fecha();
    if (betha)
        x.el(QStringLiteral("pTotTribSN"), valorXml(v.pTotTribSN));
    x.fecha();
    x.fecha();
    x.fecha();
}

// The approximate-tax rate of an NBS code in the state (0 without a row).
platform::Decimal aliquotaNBS(platform::db::Transaction& tr, const QString& coluna, const QString& codigo,
                              const QString& uf)
{
    // A column name cannot be bound as a parameter and is joined into the statement text. This
    // list limits what can get there to four known names; for another name the function answers
    // zero without a query.
    static const QStringList colunas{QStringLiteral("PO_ALIQ_NAC"), QStringLiteral("PO_ALIQ_EST"),
                                     QStringLiteral("PO_ALIQ_MUN"), QStringLiteral("PO_ALIQ_SIMPLES_NAC")};
    if (!colunas.contains(coluna))
        return {};
    // When both tables hold the code for the state, the row with the lowest id_ncm_nbs counts.
    const Rows r = firstRow(tr,
                            QStringLiteral("select first 1 ") + coluna
                                + QStringLiteral(" as po from tab_ncm_nbs where cd_ncm_nbs = :c and cd_tabela in ('1', '2') "
                                                 "and sg_estado = :uf order by id_ncm_nbs"),
                            {{"c", codigo}, {"uf", uf}});
    return dec(r, "po");
}

// Shared by the three reads in CarregarDps, so the row has the same columns before, during and
// after the registration. The left join to mov_nfse lets an operation that was not yet requested
// come back with null request columns. The city is that of the company's billing address, and the
// environment comes from the general parameters. Since several addresses or mov_nfse rows would
// multiply the result, the order fixes which one is first.
const QString kCabecalho = QStringLiteral(
    "select first 1 mc.id_nf_comercio, mc.id_empresa, nfs.id_nfse, nfs.CD_CHAVE_ENVIO_DPS, amb.cd_opcao_tabela as cd_ambiente_nfse, "
    "mc.dt_emissao, tp.no_versao_emissor_nfse, mc.ds_serie_nf, mc.nr_nota_fiscal, tc.cd_municipio, emp.no_cnpj_cpf, "
    "nfs.NO_LOTE_NFSE, nfs.DH_ENVIO_LOTE, tp.id_ambiente_nfse "
    "from mov_nf_comercio mc inner join cad_pessoa emp on (emp.id_pessoa = mc.id_empresa) "
    "left join cad_end_pessoa cep on (cep.id_pessoa = mc.id_empresa and cep.st_fatura = 'S') "
    "left join tab_cidade tc on (tc.id_cidade = cep.id_cidade) "
    "left join mov_nfse nfs on (nfs.id_nf_comercio = mc.id_nf_comercio) "
    "left join tab_parametro tp on (tp.id_parametro = 1) "
    "left join tab_opcao_tabela amb on (amb.id_opcao_tabela = tp.id_ambiente_nfse) "
    "where mc.id_nf_comercio = :id order by nfs.id_nfse, cep.id_end_pessoa");

}  // namespace

// Accepts 2 and 3, also with blanks or leading zeros, so " 03 " gives "3". Empty text, other
// numbers and text that is no number become "1".
QString NormalizaOpSimpNac(const QString& codigo)
{
    bool ok = false;
    const int n = codigo.trimmed().toInt(&ok);
    return ok && (n == 2 || n == 3) ? QString::number(n) : QStringLiteral("1");
}

// Gives back exactly the width asked for. Short text is filled up, "123" at width 5 becoming
// "00123", and empty text becomes all zeros. Long text loses its left end, "12345678" at width 7
// becoming "2345678".
QString PreencherZerosEsquerda(const QString& texto, int largura)
{
    return texto.length() >= largura ? texto.right(largura) : QString(largura - texto.length(), QLatin1Char('0')) + texto;
}

// Weighted sum of the 49 digits, taken modulo 11. The answer -1 means that the text cannot be a
// key: a wrong length or a character that is no digit. ComporChaveEnvioNFSe relies on this as its
// one validity check.
int DigitoChaveEnvioDps(const QString& corpo)
{
    static const QString pesos = QStringLiteral("4329876543298765432987654329876543298765432987654");
    if (corpo.length() != 49)
        return -1;
    int soma = 0;
    for (int i = 0; i < 49; ++i) {
        const QChar c = corpo.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        soma += (c.unicode() - '0') * (pesos.at(i).unicode() - '0');
    }
    // A remainder of 3 gives the digit 8. Remainders 0 and 1 would give 11 and 10, which do not
    // fit in one place, so both become 0.
    const int r = soma % 11;
    return r >= 2 ? 11 - r : 0;
}

// Takes effect for the whole process and stays until it is set again. An empty function must not
// be passed: the next key would call it and raise std::bad_function_call.
void setAleatorioChaveDps(std::function<int()> gerador) { aleatorio() = std::move(gerador); }

// Builds "NFS", 49 digits and a check digit, 53 characters in all. The random part makes two calls
// for the same invoice give different keys, so a key has to be stored and reused, not composed
// again.
QString ComporChaveEnvioNFSe(const QString& municipio, const QString& ambiente, const QString& tipo, const QString& cnpj,
                             const QString& numero, const QDate& emissao)
{
    // The widths add up to the 49 places the check digit expects: 7 + 1 + 1 + 14 + 13 + 4 + 9,
    // with tipo as a single digit. An invalid date formats as empty text and leaves 45 places, so
    // the digit fails and the key comes back empty.
    const QString corpo = PreencherZerosEsquerda(municipio, 7) + PreencherZerosEsquerda(ambiente, 1) + tipo
                          + PreencherZerosEsquerda(cnpj, 14) + PreencherZerosEsquerda(numero, 13)
                          + emissao.toString(QStringLiteral("yyMM"))
                          + PreencherZerosEsquerda(QString::number(std::abs(aleatorio()())), 9);
    const int digito = DigitoChaveEnvioDps(corpo);
    return digito < 0 ? QString() : QStringLiteral("NFS") + corpo + QString::number(digito);
}

// Accepts ASCII letters and digits and nothing else. Path separators, dots and blanks fail, so an
// accepted text stays a single folder name and cannot lead to another folder; empty text fails
// too.
bool NomeArquivoNFSe(const QString& s)
{
    if (s.isEmpty())
        return false;
    // isLetterOrNumber alone would accept accented letters and other scripts, hence the limit at
    // 127.
    for (QChar c : s)
        if (!c.isLetterOrNumber() || c.unicode() > 127)
            return false;
    return true;
}

// Makes sure that exactly one counter row exists for the company. ProximoLoteNFSe relies on it:
// with no row it would have nothing to read, and with two it would advance both.
void ConfereContadorLoteNFSe(platform::db::Transaction& tr, int empresa)
{
    const int linhas = scalarOr<int>(tr,
                                     QStringLiteral("select count(*) from tab_num_documento where id_empresa = :e and "
                                                    "id_modelo_doc = 95"),
                                     {{"e", empresa}}, 0);
    if (linhas == 0)
        platform::ui::refuse(QStringLiteral("Favor informar o número do próximo Lote da NFS-e na Tabela de Numeração de "
                                            "Documentos."),
                             platform::ui::Icon::Warning, kTitulo);
    if (linhas > 1)
        platform::ui::refuse(QStringLiteral("Não pode existir mais de uma numeração do Lote da NFS-e para cada Nossa "
                                            "Zodurad, na Tabela de Numeração de Documentos."),
                             platform::ui::Icon::Warning, kTitulo);
}

// Reads and advances the counter in a single statement, so two callers cannot get the same lot.
// The old value is the lot: a counter at 57 gives "57" and is left at 58. The change belongs to
// the caller's transaction, so a rollback gives the number back. Call ConfereContadorLoteNFSe
// first.
QString ProximoLoteNFSe(platform::db::Transaction& tr, int empresa)
{
    // Another workstation taking a lot holds the row until it commits; the
    // statement is then tried again on the committed counter.
    return platform::db::waitOutLockConflicts(*tr.database(), [&] {
        const Rows r = firstRow(tr,
                                QStringLiteral("update tab_num_documento set no_proximo_num = no_proximo_num + 1 where "
                                               "id_empresa = :e and id_modelo_doc = 95 returning old.no_proximo_num"),
                                {{"e", empresa}});
        return QString::number(r[0].asInteger());
    });
}


// Registers the request on the first call and loads the data on every call. When a key is already
// stored, the first part is skipped and the stored key, lot and sending time are used again, so a
// repeated call describes the same request. The first call commits tr, and that includes whatever
// else the caller had pending on it.
Dps CarregarDps(platform::db::Transaction& tr, int idNfComercio)
{
    const platform::db::Params id{{"id", idNfComercio}};
    Rows h = firstRow(tr, kCabecalho, id);
    if (h.eof())
        throw std::runtime_error("operação não encontrada");
    const QString municipio = txt(h, "cd_municipio");
    const QString cnpj = SomenteNumerosNFe(txt(h, "no_cnpj_cpf"));
    // More than 11 digits means a CNPJ, type "2"; otherwise the document is taken as a CPF, type
    // "1". The value goes into both the sending key and the DPS id.
    const QString tipo = cnpj.size() > 11 ? QStringLiteral("2") : QStringLiteral("1");
    const QString numero = txt(h, "nr_nota_fiscal");
    if (txt(h, "CD_CHAVE_ENVIO_DPS").isEmpty()) {
        // Composed before the row is locked, so a refusal leaves neither a lock nor a lot number
        // behind. If another workstation registers first, this key is dropped and the stored one
        // is used.
        const QString chave = ComporChaveEnvioNFSe(municipio, txt(h, "cd_ambiente_nfse"), tipo, cnpj, numero,
                                                   h["dt_emissao"].asDate());
        if (chave.isEmpty())
            platform::ui::refuse(QStringLiteral("A chave de envio da NFS-e não pode ser formada: confira o município, o "
                                                "ambiente, o CNPJ ou CPF da empresa, o número e a data da nota."),
                                 platform::ui::Icon::Warning, kTitulo);
        // The same municipality code selects the other layout in GerarXmlDps, which writes this
        // lot as the document number. Other municipalities use the invoice number as the lot and
        // need no counter.
        const bool loteDoContador = municipio == QLatin1String("4100400");
        if (loteDoContador)
            ConfereContadorLoteNFSe(tr, h["id_empresa"].asInteger());
        // Two workstations issuing the operation at once: once every check
        // passed, the operation's row is held and the request read again, so
        // one registers it and the other sends the same request.
        platform::db::waitOutLockConflicts(*tr.database(), [&] {
            return firstRow(tr,
                            QStringLiteral("select id_nf_comercio from mov_nf_comercio where id_nf_comercio = :id with lock"),
                            id)
                .eof();
        });
        // The first read is out of date once the lock is held. Deciding on it could replace a key
        // that another workstation has already used for its file.
        h = firstRow(tr, kCabecalho, id);
        if (txt(h, "CD_CHAVE_ENVIO_DPS").isEmpty()) {
            // The counter is advanced only here, under the lock and with the key still missing, so
            // a workstation that comes second uses up no lot.
            const QString lote = loteDoContador ? ProximoLoteNFSe(tr, h["id_empresa"].asInteger()) : numero;
            const platform::db::Params valores{{"id", idNfComercio},
                                               {"nfse", h["id_nfse"].value()},
                                               {"ch", chave},
                                               {"amb", h["id_ambiente_nfse"].value()},
                                               {"lote", lote},
                                               {"envio", shared::agora().toLocalTime()}};
            // The calculation may have made the operation's row already: the
            // request goes into it, so an operation keeps one row.
            if (h["id_nfse"].isNull())
                exec(tr,
                     QStringLiteral("insert into mov_nfse (id_nf_comercio, CD_CHAVE_ENVIO_DPS, ID_AMBIENTE_NFSE, NO_LOTE_NFSE, "
                                    "DH_ENVIO_LOTE) values (:id, :ch, :amb, :lote, :envio)"),
                     valores);
            else
                exec(tr,
                     QStringLiteral("update mov_nfse set CD_CHAVE_ENVIO_DPS = :ch, ID_AMBIENTE_NFSE = :amb, NO_LOTE_NFSE = :lote, "
                                    "DH_ENVIO_LOTE = :envio where id_nfse = :nfse and id_nf_comercio = :id"),
                     valores);
        }
        // The hold ends here too when the other workstation registered it.
        tr.commitWork();
        // The lot and the sending time are taken from the stored row below, whichever workstation
        // wrote it.
        h = firstRow(tr, kCabecalho, id);
    }

    Dps d;
    d.fuso = RetornaFusoHorarioXML();
    // With a seven-digit municipality the id has 45 characters: 3 for "DPS", 7, 1, 14, 5 for the
    // series and 15 for the number. GerarXmlDps counts on the number filling the last 15 places.
    d.Id = QStringLiteral("DPS") + municipio + tipo + PreencherZerosEsquerda(cnpj, 14)
           + PreencherZerosEsquerda(txt(h, "ds_serie_nf"), 5) + PreencherZerosEsquerda(numero, 15);
    d.tpAmb = txt(h, "cd_ambiente_nfse");
    // The time of issue is the moment the request was registered, so writing the file again does
    // not change it. The invoice's own date goes into dCompet.
    d.dhEmi = h["DH_ENVIO_LOTE"].asDateTime();
    d.verAplic = txt(h, "no_versao_emissor_nfse");
    d.serie = txt(h, "ds_serie_nf");
    d.nDPS = numero;
    d.dCompet = h["dt_emissao"].asDate();
    d.cLocEmi = municipio;
    d.LoteNFSe = txt(h, "NO_LOTE_NFSE");

    // The left joins keep the company's row when a tax regime or the billing address is missing;
    // the matching fields are then empty. Among several billing addresses the first by id counts,
    // as in kCabecalho.
    const Rows e = firstRow(tr,
                            QStringLiteral("select first 1 emp.no_cnpj_cpf, emp.NO_INDICADOR_MUNICIPAL_NFSE, "
                                           "r1.cd_opcao_tabela as cd_regime_tribut_serv, r2.cd_opcao_tabela as "
                                           "cd_regime_tribut_mun, r3.cd_opcao_tabela as cd_regime_tribut_sn, tc.sg_estado "
                                           "from mov_nf_comercio mc inner join cad_pessoa emp on (emp.id_pessoa = "
                                           "mc.id_empresa) left join cad_end_pessoa cep on (cep.id_pessoa = emp.id_pessoa "
                                           "and cep.st_fatura = 'S') left join tab_cidade tc on (tc.id_cidade = "
                                           "cep.id_cidade) left join tab_opcao_tabela r1 on (r1.id_opcao_tabela = "
                                           "emp.id_regime_tributacao_servicos) left join tab_opcao_tabela r2 on "
                                           "(r2.id_opcao_tabela = emp.id_regime_especial_tribut_mun) left join "
                                           "tab_opcao_tabela r3 on (r3.id_opcao_tabela = "
                                           "emp.id_regime_apur_tribut_simp_nac) where mc.id_nf_comercio = :id order by "
                                           "cep.id_end_pessoa"),
                            id);
    d.prest.CNPJ = SomenteNumerosNFe(txt(e, "no_cnpj_cpf"));
    d.prest.IM = somenteDigitos(txt(e, "NO_INDICADOR_MUNICIPAL_NFSE"));
    // The code is reduced to 1, 2 or 3, so an unset regime is declared as "1" instead of being
    // left out.
    d.prest.regTrib.opSimpNac = NormalizaOpSimpNac(txt(e, "cd_regime_tribut_serv"));
    // A company without a special municipal regime declares "0" (none),
    // which the layout requires.
    d.prest.regTrib.regEspTrib = txt(e, "cd_regime_tribut_mun");
    if (d.prest.regTrib.regEspTrib.isEmpty())
        d.prest.regTrib.regEspTrib = QStringLiteral("0");
    d.prest.regTrib.regApTribSN = txt(e, "cd_regime_tribut_sn");
    d.prest.UF = txt(e, "sg_estado");

    // The taker has two addresses here: the billing one becomes the taker's address, the delivery
    // one the place of the work. Both are left joins, so an operation without a delivery address
    // still loads, with the work fields empty.
    const Rows t = firstRow(tr,
                            QStringLiteral("select tom.tp_pessoa, tom.no_cnpj_cpf, tom.no_insc_municipal, tom.nm_pessoa, "
                                           "cf.cd_municipio as cd_municipio_fat, fat.no_cep as no_cep_fat, "
                                           "fat.nm_logradouro as nm_logradouro_fat, fat.ds_numero as ds_numero_fat, "
                                           "fat.ds_complemento as ds_complemento_fat, fat.nm_bairro as nm_bairro_fat, "
                                           "ent.cd_identificacao_obra, ent.cd_insc_imobiliaria_fiscal, ce.cd_municipio as "
                                           "cd_municipio_ent, ent.no_cep as no_cep_ent, ent.nm_logradouro as "
                                           "nm_logradouro_ent, ent.ds_numero as ds_numero_ent, ent.ds_complemento as "
                                           "ds_complemento_ent, ent.nm_bairro as nm_bairro_ent, ce.nm_cidade as "
                                           "nm_cidade_ent, ce.sg_estado as sg_estado_ent from mov_nf_comercio mc inner "
                                           "join cad_pessoa tom on (tom.id_pessoa = mc.id_destinatario_remetente) left "
                                           "join cad_end_pessoa fat on (fat.id_end_pessoa = mc.id_end_faturamento) left "
                                           "join tab_cidade cf on (cf.id_cidade = fat.id_cidade) left join cad_end_pessoa "
                                           "ent on (ent.id_end_pessoa = mc.id_end_entrega) left join tab_cidade ce on "
                                           "(ce.id_cidade = ent.id_cidade) where mc.id_nf_comercio = :id"),
                            id);
    // The tag follows the number of digits, whatever the register's kind.
    const QString documentoTomador = SomenteNumerosNFe(txt(t, "no_cnpj_cpf"));
    d.toma.TipoPessoa = documentoTomador.size() == 11 ? QStringLiteral("F") : QStringLiteral("J");
    (d.toma.TipoPessoa == QLatin1String("F") ? d.toma.CPF : d.toma.CNPJ) = documentoTomador;
    d.toma.IM = somenteDigitos(txt(t, "no_insc_municipal"));
    d.toma.xNome = txt(t, "nm_pessoa");
    // The values go in by position, and the order is not the one used for the work's address
    // below. The fields are plain text, so a swapped pair would compile and put, say, the postal
    // code in the district.
    d.toma.endereco = {txt(t, "nm_logradouro_fat"), txt(t, "ds_numero_fat"), txt(t, "nm_bairro_fat"),
                       txt(t, "no_cep_fat"), txt(t, "cd_municipio_fat"), txt(t, "ds_complemento_fat")};
    auto& obra = d.cServ.obra;
    obra.cObra = txt(t, "cd_identificacao_obra");
    obra.inscImobFisc = txt(t, "cd_insc_imobiliaria_fiscal");
    obra.endereco = {txt(t, "no_cep_ent"),  txt(t, "cd_municipio_ent"), txt(t, "nm_bairro_ent"), txt(t, "ds_complemento_ent"),
                     txt(t, "nm_logradouro_ent"), txt(t, "ds_numero_ent"), txt(t, "sg_estado_ent"), txt(t, "nm_cidade_ent")};

    // One service row describes the whole invoice, the one with the lowest id. The amount is read
    // separately from the operation's total.
    const Rows s = firstRow(tr,
                            QStringLiteral("select first 1 mcs.ds_servico_nf, ts.cd_servico_nfe, ts.cd_servico, ts.cd_nbs, "
                                           "ts.cd_issqn_municipal, ts.st_incluir_dados_obra_nfse, issqn.cd_opcao_tabela as "
                                           "cd_issqn from mov_nf_comercio_servico mcs left join tab_servico ts on "
                                           "(ts.id_servico = mcs.id_servico) left join tab_opcao_tabela issqn on "
                                           "(issqn.id_opcao_tabela = ts.id_tributacao_issqn) where mcs.id_nf_comercio = "
                                           ":id order by mcs.id_nf_comercio_servico"),
                            id);
    // A place of service without a delivery address is the taker's billing
    // city.
    d.cLocPrestacao = obra.endereco.cMun.isEmpty() ? d.toma.endereco.cMun : obra.endereco.cMun;
    // Kept as registered, dots included, because the rate table is searched with this form. The
    // XML gets a copy without the dots.
    const QString nbs = txt(s, "cd_nbs");
    // Both codes are padded to a fixed width: "70201" becomes "070201". A missing municipal code
    // becomes "000", which escreveInfDps recognises and leaves out.
    d.cServ.cTribNac = PreencherZerosEsquerda(txt(s, "cd_servico_nfe"), 6);
    d.cServ.cTribMun = PreencherZerosEsquerda(txt(s, "cd_issqn_municipal"), 3);
    d.cServ.xDescServ = txt(s, "ds_servico_nf");
    d.cServ.cNBS = QString(nbs).remove(QLatin1Char('.'));
    d.cServ.cIntContrib = txt(s, "cd_servico");
    d.cServ.IncluirDadosObra = txt(s, "st_incluir_dados_obra_nfse");

    // The ISS rate is that of the operation's own city, mc.id_cidade, not of the company's or the
    // taker's.
    const Rows v = firstRow(tr,
                            QStringLiteral("select mc.vl_total_nf, mc.vl_retencao_ir, mc.vl_retencao_csll, "
                                           "mc.vl_retencao_iss, tc.po_retencao_iss from mov_nf_comercio mc left join "
                                           "tab_cidade tc on (tc.id_cidade = mc.id_cidade) where mc.id_nf_comercio = :id"),
                            id);
    auto& val = d.valores;
    val.ValorNF = dec(v, "vl_total_nf");
    val.tribISSQN = txt(s, "cd_issqn");
    // Whether ISS is withheld follows from the amount, not from a flag: above zero gives "2",
    // which also makes escreveInfDps write the rate.
    val.tpRetISSQN = dec(v, "vl_retencao_iss") > platform::Decimal() ? QStringLiteral("2") : QStringLiteral("1");
    val.pAliq = dec(v, "po_retencao_iss");
    val.vRetIRRF = dec(v, "vl_retencao_ir");
    val.vRetCSLL = dec(v, "vl_retencao_csll");
    // The four rates are searched in the state of the company's billing address. A missing row
    // gives zero.
    val.pTotTribSN = aliquotaNBS(tr, QStringLiteral("PO_ALIQ_SIMPLES_NAC"), nbs, d.prest.UF);
    val.pTotTribFed = aliquotaNBS(tr, QStringLiteral("PO_ALIQ_NAC"), nbs, d.prest.UF);
    val.pTotTribEst = aliquotaNBS(tr, QStringLiteral("PO_ALIQ_EST"), nbs, d.prest.UF);
    val.pTotTribMun = aliquotaNBS(tr, QStringLiteral("PO_ALIQ_MUN"), nbs, d.prest.UF);
    return d;
}

// Turns a loaded Dps into XML without touching the database or the disk. Apart from the envelope
// the two layouts share escreveInfDps, so a new field goes there and not here.
QByteArray GerarXmlDps(const Dps& d)
{
    QByteArray xml;
    const bool betha = d.cLocEmi == QLatin1String("4100400");
    Escritor x(xml, betha ? QStringLiteral("e:") : QString());
    if (betha) {
        // This layout wraps the DPS in an envelope of its own. The namespace goes on the outermost
        // element, so that the prefix "e:" is bound for it and for everything inside.
        x.abre(QStringLiteral("RecepcionarDpsEnvio"));
        x.atributo(QStringLiteral("xmlns:e"), kNsBetha);
        x.abre(QStringLiteral("DPS"));
    } else {
        x.abre(QStringLiteral("DPS"));
        x.atributo(QStringLiteral("xmlns"), kNsNacional);
    }
    x.atributo(QStringLiteral("versao"), d.Versao);
    x.abre(QStringLiteral("infDPS"));
    // The last 15 places of the id, the invoice number, give way to the lot: with lot 57 the id
    // ends in "000000000000057", the number that nDPS carries. qMax is needed because
    // QString::left returns the whole text for a negative length.
    if (betha)
        x.atributo(QStringLiteral("id"), d.Id.left(qMax(0, d.Id.length() - 15)) + PreencherZerosEsquerda(d.LoteNFSe, 15));
    else
        x.atributo(QStringLiteral("Id"), d.Id);
    escreveInfDps(x, d, betha);
    // Closes infDPS and then DPS; the envelope has one more level to close.
    x.fecha();
    x.fecha();
    if (betha)
        x.fecha();
    x.fim();
    return xml;
}

// Writes the request file and answers its path, or empty text when the operation does not exist.
// The file comes last, after CarregarDps has committed the registration. If writing fails, a
// second call finds the key stored and writes the same request under the same name, without taking
// another lot.
QString GerarLoteDpsNacional(int idNfComercio)
{
    auto& tr = transacaoTelas();
    const Rows partes = firstRow(tr,
                                 QStringLiteral("select emp.no_cnpj_cpf, emp.nm_pessoa, tom.no_cnpj_cpf as doc_tomador, "
                                                "tom.nm_pessoa as nm_tomador from mov_nf_comercio mc inner join cad_pessoa emp "
                                                "on (emp.id_pessoa = mc.id_empresa) left join cad_pessoa tom on "
                                                "(tom.id_pessoa = mc.id_destinatario_remetente) where mc.id_nf_comercio = :id"),
                                 {{"id", idNfComercio}});
    if (partes.eof())
        return QString();
    // The parties' documents and the folder are checked before the request
    // is registered.
    const QString cnpj = DocumentoParte(txt(partes, "no_cnpj_cpf"), txt(partes, "nm_pessoa")).numero;
    // Called for its check alone; the taker's number is read again in CarregarDps.
    DocumentoParte(txt(partes, "doc_tomador"), txt(partes, "nm_tomador"));
    const QString pasta = pastaEnvio(cnpj);
    const Dps d = CarregarDps(tr, idNfComercio);
    // The Dps does not carry the sending key, so it is read back. The order by id_nfse picks the
    // row that kCabecalho showed to CarregarDps.
    const QString chave = scalarOr<QString>(tr,
                                            QStringLiteral("select first 1 CD_CHAVE_ENVIO_DPS from mov_nfse where "
                                                           "id_nf_comercio = :id order by id_nfse"),
                                            {{"id", idNfComercio}}, QString())
                              .trimmed();
    // The returned files that imprimeNFSe looks for start with this same key and differ in the
    // ending.
    const QString caminho = QDir(pasta).filePath(chave + QStringLiteral("-env-loterps.xml"));
    gravaInteiro(caminho, GerarXmlDps(d));
    return caminho;
}

// Writes the cancellation event in one of two layouts, chosen by the municipality. The national
// one is the bare request; the other places the same request inside an event and an envelope, with
// the elements of infPedReg in a different order.
QByteArray GerarXmlCancelamentoNFSe(const PedidoCancelamentoNFSe& p)
{
    QByteArray xml;
    const bool betha = p.cLocEmi == QLatin1String("4100400");
    Escritor x(xml, betha ? QStringLiteral("e:") : QString());
    // Shared by both layouts, which hold the same three fields here. The element itself has no
    // prefix, while its children go through el and get one where the layout uses it. The lambda
    // closes what it opens.
    auto e101101 = [&] {
        x.abreSemPrefixo(QStringLiteral("e101101"));
        x.el(QStringLiteral("xDesc"), p.xDesc);
        x.el(QStringLiteral("cMotivo"), p.cMotivo);
        x.el(QStringLiteral("xMotivo"), p.xMotivo);
        x.fecha();
    };
    const QString dh = dataHoraXml(p.dhEvento, p.fuso);
    if (!betha) {
        x.abre(QStringLiteral("pedRegEvento"));
        x.atributo(QStringLiteral("xmlns"), kNsNacional);
        x.atributo(QStringLiteral("versao"), p.versao);
        x.abre(QStringLiteral("infPedReg"));
        x.atributo(QStringLiteral("Id"), p.Id);
        x.el(QStringLiteral("tpAmb"), p.tpAmb);
        x.el(QStringLiteral("verAplic"), p.verAplic);
        x.el(QStringLiteral("dhEvento"), dh);
        x.el(QStringLiteral("CNPJAutor"), p.CNPJAutor);
        x.el(QStringLiteral("chNFSe"), p.chNFSe);
        e101101();
        x.fecha();
        x.fecha();
        x.fim();
        return xml;
    }
    x.abre(QStringLiteral("RecepcionarEventoCancelamentoEnvio"));
    x.atributo(QStringLiteral("xmlns:e"), kNsBetha);
    x.abre(QStringLiteral("evento"));
    x.atributo(QStringLiteral("versao"), QStringLiteral("1.0"));
    x.abre(QStringLiteral("infEvento"));
    // This id belongs to the event, while the request nested further down has its own in p.Id.
    // GerarCancelamentoNFSeNacional fills idEvento for this layout only.
    x.atributo(QStringLiteral("id"), p.idEvento);
    x.el(QStringLiteral("verAplic"), QStringLiteral("1.0"));
    x.el(QStringLiteral("ambGer"), p.tpAmb);
    x.el(QStringLiteral("nSeqEvento"), p.nPedRegEvento);
    x.el(QStringLiteral("dhProc"), dh);
    x.el(QStringLiteral("nDFe"), p.nDFe);
    x.abreSemPrefixo(QStringLiteral("pedRegEvento"));
    // pedRegEvento, infPedReg and e101101 have no prefix, so they take their namespace from this
    // default declaration. It is the one bound to "e", which keeps prefixed and plain elements
    // together; without it the plain ones would belong to no namespace.
    x.atributo(QStringLiteral("xmlns"), kNsBetha);
    x.atributo(QStringLiteral("versao"), p.versao);
    x.abreSemPrefixo(QStringLiteral("infPedReg"));
    x.atributo(QStringLiteral("id"), p.Id);
    x.el(QStringLiteral("chNFSe"), p.chNFSe);
    x.el(QStringLiteral("CNPJAutor"), p.CNPJAutor);
    x.el(QStringLiteral("dhEvento"), dh);
    x.el(QStringLiteral("tpAmb"), p.tpAmb);
    x.el(QStringLiteral("verAplic"), QStringLiteral("1.0"));
    e101101();
    // Five levels are still open here: infPedReg, pedRegEvento, infEvento, evento and the
    // envelope.
    x.fecha();
    x.fecha();
    x.fecha();
    x.fecha();
    x.fecha();
    x.fim();
    return xml;
}

// Writes the cancellation request file and answers its path. No row is changed, so asking again
// simply replaces the file. An operation without a mov_nfse row, or whose company has no billing
// address, falls out of the inner joins and gives empty text.
QString GerarCancelamentoNFSeNacional(int idNfComercio, const QString& motivo)
{
    // Trimmed before it is measured, so blanks do not help to reach the 15 characters. The same
    // trimmed text goes into the XML.
    const QString razao = motivo.trimmed();
    if (razao.length() < 15 || razao.length() > 255)
        platform::ui::refuse(QStringLiteral("O motivo do cancelamento deve ter de 15 a 255 caracteres."),
                             platform::ui::Icon::Warning, kTitulo);
    auto& tr = transacaoTelas();
    // The environment comes from the mov_nfse row and not from today's parameters, as in
    // kCabecalho: a cancellation has to go where the invoice was requested, even if the setting
    // has changed since. Of several rows the newest counts.
    const Rows r = firstRow(tr,
                            QStringLiteral("select first 1 mc.id_nf_comercio, amb.cd_opcao_tabela as tipo_ambiente, "
                                           "emp.no_cnpj_cpf, nfs.cd_chave_acesso_nfse, tp.no_versao_emissor_nfe, "
                                           "nfs.CD_CHAVE_ENVIO_DPS, tc.cd_municipio, mc.nr_nota_fiscal from "
                                           "mov_nf_comercio mc inner join mov_nfse nfs on (nfs.id_nf_comercio = "
                                           "mc.id_nf_comercio) inner join tab_parametro tp on (tp.id_parametro = 1) inner "
                                           "join cad_pessoa emp on (emp.id_pessoa = mc.id_empresa) inner join "
                                           "cad_end_pessoa cep on (cep.id_pessoa = emp.id_pessoa and cep.st_fatura = 'S') "
                                           "inner join tab_cidade tc on (tc.id_cidade = cep.id_cidade) left join "
                                           "tab_opcao_tabela amb on (amb.id_opcao_tabela = nfs.id_ambiente_nfse) where "
                                           "mc.id_nf_comercio = :id order by nfs.id_nfse desc"),
                            {{"id", idNfComercio}});
    if (r.eof())
        return QString();
    PedidoCancelamentoNFSe p;
    p.fuso = RetornaFusoHorarioXML();
    const QString chave = txt(r, "cd_chave_acesso_nfse");
    // The stored access key can carry the "NFS" prefix; the event needs the bare key, in its own
    // field as well as in the ids built below.
    p.chNFSe = QString(chave).remove(QStringLiteral("NFS"));
    p.tpAmb = txt(r, "tipo_ambiente");
    p.verAplic = txt(r, "no_versao_emissor_nfe");
    p.dhEvento = shared::agora();
    p.CNPJAutor = somenteDigitos(txt(r, "no_cnpj_cpf"));
    p.cLocEmi = txt(r, "cd_municipio");
    p.xMotivo = razao;
    p.nDFe = txt(r, "nr_nota_fiscal");
    // The ending is the code of the event and matches the element e101101 in the XML. Fields that
    // are not assigned in this function, such as xDesc and cMotivo, keep the values the structure
    // gives them.
    p.Id = QStringLiteral("PRE") + p.chNFSe + QStringLiteral("101101");
    if (p.cLocEmi == QLatin1String("4100400"))
        p.idEvento = QStringLiteral("EVT") + p.chNFSe;
    const QString pasta = pastaEnvio(somenteDigitos(txt(r, "no_cnpj_cpf")));
    // Named after the sending key, like the request file, so the files of one invoice stand
    // together in the folder.
    const QString caminho = QDir(pasta).filePath(txt(r, "CD_CHAVE_ENVIO_DPS") + QStringLiteral("-ped-cannfse.xml"));
    gravaInteiro(caminho, GerarXmlCancelamentoNFSe(p));
    return caminho;
}

// Answers the month folder for an authorised invoice, with a separator at the end, and makes the
// missing levels on the way. Empty text comes back when the key is unknown, the authorisation date
// is missing, the document is not usable or the base folder is not set. The month is that of the
// authorisation: one in March 2024 belongs in "202403".
QString RetornaPastaBackupNFSe(const QString& chaveAcesso, int tipoBase)
{
    const Rows r = firstRow(transacaoTelas(),
                            QStringLiteral("select first 1 emp.no_cnpj_cpf, nfs.DH_AUTORIZACAO_NFSE from mov_nf_comercio mc "
                                           "inner join mov_nfse nfs on (nfs.id_nf_comercio = mc.id_nf_comercio) inner join "
                                           "cad_pessoa emp on (emp.id_pessoa = mc.id_empresa) where "
                                           "nfs.cd_chave_acesso_nfse = :ch order by nfs.id_nfse desc"),
                            {{"ch", chaveAcesso}});
    if (r.eof() || r[1].isNull())
        return QString();
    // The provider's CNPJ, or the CPF of a provider that is a person.
    const QString cnpj = r[0].asString().trimmed();
    // The stored document is used as it stands, so one kept with punctuation fails on its length
    // and gives no folder. The name check still matters, because a text of the right length could
    // contain a separator.
    if ((cnpj.length() != 14 && cnpj.length() != 11) || !NomeArquivoNFSe(cnpj))
        return QString();
    // 1 means the server's data folder; other values mean the folder from the settings.
    const QString base = tipoBase == 1 ? RetornaPastaDadosServidor()
                                       : shared::settingValue(QStringLiteral("NFSe/pastaBackup")).trimmed();
    if (base.isEmpty())
        return QString();
    const QString backup = platform::joinPath(platform::nativePath(base), QStringLiteral("Backup NFSe"));
    const QString empresa = platform::joinPath(backup, cnpj);
    const QString autorizados = platform::joinPath(empresa, QStringLiteral("Autorizados"));
    const QString mes = platform::joinPath(autorizados, r[1].asDateTime().toString(QStringLiteral("yyyyMM")));
    // mkdir makes one level at a time, so the list has to run from the outside in. The base folder
    // itself is not made: if it is missing, for example on a drive that is not connected, the
    // levels below it are not created either.
    for (const QString& nivel : {backup, empresa, autorizados, mes})
        if (!QDir(nivel).exists())
            QDir().mkdir(nivel);
    return mes + QDir::separator();
}

namespace {

// Finds the returned XML by sending key and ending and hands it to the printing routine. A missing
// file gives a warning and false instead of a refusal, so the caller carries on.
bool imprimeNFSe(int idNfComercio, const QString& sufixo)
{
    const Rows r = firstRow(transacaoTelas(),
                            QStringLiteral("select first 1 nfs.cd_chave_envio_dps, nfs.cd_chave_acesso_nfse, "
                                           "nfs.dh_autorizacao_cancel_nfse from mov_nfse nfs where nfs.id_nf_comercio = "
                                           ":id order by nfs.id_nfse desc"),
                            {{"id", idNfComercio}});
    if (r.eof())
        return false;
    const QString nome = r[0].asString().trimmed() + sufixo;
    QString arquivo;
    // The folder from the settings is tried before the server's, and the first one that holds the
    // file ends the search. A folder that is not configured comes back empty and is passed over.
    for (int tipo : {0, 1}) {
        const QString pasta = RetornaPastaBackupNFSe(r[1].asString().trimmed(), tipo);
        if (!pasta.isEmpty() && QFileInfo(QDir(pasta).filePath(nome)).isFile()) {
            arquivo = QDir(pasta).filePath(nome);
            break;
        }
    }
    if (arquivo.isEmpty()) {
        platform::ui::showWarning(QStringLiteral("Não foi encontrado o XML da NFS-e autorizada nas pastas de backup: ")
                                  + nome);
        return false;
    }
    QStringList parametros{QStringLiteral("arquivo=") + arquivo, QStringLiteral("COPIAS=1"), QStringLiteral("SAIDAERROS=A")};
    // A cancellation date on the row marks the printout as cancelled and turns the e-mail off.
    if (!r[2].isNull())
        parametros << QStringLiteral("CANCELADA=1") << QStringLiteral("ENVIAEMAIL=0");
    return impressoraDANFE().imprime(parametros);
}

}  // namespace

// The two public functions differ in the file they look for: this one takes the answer to the lot,
// the next one the answer to a status query.
bool ImprimirNFSeRetornoLote(int idNfComercio) { return imprimeNFSe(idNfComercio, QStringLiteral("-ret-loterps.xml")); }
bool ImprimirNFSeRetornoConsulta(int idNfComercio) { return imprimeNFSe(idNfComercio, QStringLiteral("-sitnfse.xml")); }

// Has to run before the shared tables are used for national NFS-e, since they reach the functions
// above through these assignments. Running it again just assigns the same functions.
void InstalaNFSeNacional()
{
    auto& rotinas = commercial::rotinasNFSeNacional();
    // Every statement runs on the main connection: nothing to configure.
    rotinas.ConfigurarConexaoPadrao = [] {};
    rotinas.ImprimirNFSeRetornoLote = ImprimirNFSeRetornoLote;
    rotinas.ImprimirNFSeRetornoConsulta = ImprimirNFSeRetornoConsulta;
    // This lambda and the next one drop the returned path, so a caller going through the table
    // does not learn that an operation was not found. Refusals and write errors still reach it as
    // they leave the functions.
    escritoresNFSe().nacional = [](int id) { GerarLoteDpsNacional(id); };
    cancelamentosNFSe().nacional = [](int id, const QString& motivo) { GerarCancelamentoNFSeNacional(id, motivo); };
}

}  // namespace exchange
