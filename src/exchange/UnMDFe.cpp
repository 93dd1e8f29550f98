/*
 * Turns a stored MDF-e into the XML requests that a separate transmitter picks up from a folder.
 * GravarMovMDFe creates the electronic row, GerarChaveAcessoMDFe composes its access key, and
 * CarregarDadosMDFe then reads and checks the data into one DadosMDFe. The Montar functions turn
 * that structure into XML without touching the database, and the Gerar functions join loading,
 * building and writing the file. The calls must come in that order, since loading refuses a
 * manifest without a row or a valid key. State is shared through mov_mdfe and the caller's
 * transaction, which is not committed here.
 */
#include "exchange/UnConfiguracoesEstacao.h"
#include "exchange/UnMDFe.h"

#include "exchange/UnGruposNFe.h"
#include "exchange/UnMonitorRetornoNFe.h"
#include "exchange/UnNFeOperacao.h"
#include "exchange/UnPastasNFe.h"
#include "exchange/UnSolicitacaoNFe.h"
#include "fiscal/UnTextoXML.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/core/SharedFile.h"
#include "shared/UnDatas.h"
#include "shared/UnPastaServidor.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamWriter>

#include <stdexcept>

using namespace platform::db;
using platform::Decimal;

namespace {

const QString kNamespaceMDFe = QStringLiteral("http://www.portalfiscal.inf.br/mdfe");

// Tells whether the text is made of digits and has exactly the given width. The width is compared
// apart from the pattern, so "123" fails for a width of 14 and an empty text fails for the widths
// used here.
bool soDigitosMDFe(const QString& texto, int largura)
{
    static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
    return texto.size() == largura && digitos.match(texto).hasMatch();
}

// The cut comes before the last trim, so a limit that falls just after a space leaves no trailing
// blank. The limit counts characters of the treated text, not of the stored one.
QString limpoMDFe(const QString& texto, int tamanho = 60) { return TratarTextoXML(texto).left(tamanho).trimmed(); }

// Options are stored as row ids, while the XML needs their codes; this looks the code up. A null
// id, or an id without a row, gives an empty text, which the caller has to test.
QString codigoOpcaoMDFe(Transaction& tr, const Field& id)
{
    if (id.isNull())
        return QString();
    return scalarOr<QString>(tr, QStringLiteral("select cd_opcao_tabela from tab_opcao_tabela where id_opcao_tabela = :id"),
                             {{"id", id.asInteger()}}, QString())
        .trimmed();
}

// The answer columns: a request was sent once any of them is filled.
bool enviadoMDFe(const Rows& r)
{
    // GerarArquivoMDFe fills this stamp as soon as the file is written, so a request counts as
    // sent before any answer arrives.
    if (!r["dh_envio_mdfe"].isNull())
        return true;
    // Values are trimmed first, so a column holding only blanks counts as not filled.
    for (const char* c : {"no_recibo_mdfe", "cd_st_recebto_mdfe", "no_protocolo_mdfe", "cd_st_mdfe", "cd_st_lote_mdfe"})
        if (!r[c].asString().trimmed().isEmpty())
            return true;
    return false;
}

// Builds a request: one element a line, two blanks a level, texts escaped,
// CR LF.
class EscritorMDFe {
public:
    // The root stays open after construction and fim() closes it. Pass versao as false when the
    // version belongs on an inner element instead of the root, as in MontarXmlMDFe.
    explicit EscritorMDFe(const QString& raiz, bool versao = true) : w_(&xml_)
    {
        w_.setAutoFormatting(true);
        w_.setAutoFormattingIndent(2);
        w_.writeStartDocument(QStringLiteral("1.0"));
        w_.writeStartElement(raiz);
        w_.writeDefaultNamespace(kNamespaceMDFe);
        if (versao)
            w_.writeAttribute(QStringLiteral("versao"), QStringLiteral("3.00"));
    }
    // An empty value still writes an empty element, so callers test optional fields before calling
    // this.
    void el(const char* nome, const QString& valor) { w_.writeTextElement(QString::fromLatin1(nome), valor); }
    void abre(const char* nome) { w_.writeStartElement(QString::fromLatin1(nome)); }
    // Applies to the element just opened: it must be called after abre() and before any child or
    // text is written.
    void atributo(const char* nome, const QString& valor) { w_.writeAttribute(QString::fromLatin1(nome), valor); }
    void fecha() { w_.writeEndElement(); }
    // Closes whatever is still open, the root included, and returns the bytes. Call it once, as
    // the last step.
    QByteArray fim()
    {
        w_.writeEndDocument();
        // Existing CR LF pairs are first reduced to LF; otherwise the next replacement would turn
        // them into CR CR LF.
        xml_.replace("\r\n", "\n");
        xml_.replace("\n", "\r\n");
        return xml_;
    }

private:
    // Must stay declared before w_: members are built in declaration order, and the writer
    // receives a pointer to this buffer and writes into it.
    QByteArray xml_;
    QXmlStreamWriter w_;
};

// Writes a request to the sending folder of the emitter and returns the full path. The CNPJ is
// checked first because it becomes a folder name. Missing settings are refused with a message to
// the user, while a failed write is thrown as a runtime error carrying the system's text.
QString gravaMDFe(Transaction& tr, const QString& cnpj, const QString& nome, const QByteArray& xml)
{
    if (!soDigitosMDFe(cnpj, 14))
        platform::ui::refuse(QStringLiteral("O CNPJ do emitente do MDF-e (%1) deve ter 14 dígitos.").arg(cnpj));
    const QString raiz = exchange::RetornaPastaRaizMDFe(tr);
    if (raiz.isEmpty())
        platform::ui::refuse(QStringLiteral("Informe a pasta raiz do MDF-e nos parâmetros do sistema."));
    // Type 1 is the sending folder, the same one that IniciarMonitorMDFe checks beforehand.
    const QString caminho = platform::joinPath(exchange::RetornaPastaMDFe(1, raiz, cnpj), nome);
    QString erro;
    if (!platform::writeFileNoFollow(caminho, xml, &erro))
        throw std::runtime_error(erro.toStdString());
    return caminho;
}

// Gives 0 when the manifest or its company is missing; ValidarEmitenteMDFe then refuses, as long
// as no person has that key.
int empresaDoMDFe(Transaction& tr, int idMdf)
{
    return scalarOr<int>(tr, QStringLiteral("select id_empresa from mov_mdf where id_mdf = :id"), {{"id", idMdf}}, 0);
}

// Common path of the events of a manifest held in the database: check the emitter, load, check the
// protocol, build, write. The emitter is checked before the heavier load, and its CNPJ names the
// folder.
QString geraEventoMDFe(Transaction& tr, int idMdf, exchange::EventoMDFe evento, int sequencia,
                   const exchange::CondutorEventoMDFe& condutor = {})
{
    const QString cnpj = exchange::ValidarEmitenteMDFe(tr, empresaDoMDFe(tr, idMdf));
    const exchange::DadosMDFe d = exchange::CarregarDadosMDFe(tr, idMdf);
    // Closing and cancelling carry the authorization protocol in their XML, so they need its 15
    // digits. The inclusion of a driver does not write it and skips the test.
    if (evento != exchange::EventoMDFe::InclusaoCondutor && !soDigitosMDFe(d.nProt, 15))
        platform::ui::refuse(QStringLiteral("O MDF-e não tem o protocolo de autorização: o evento não foi gerado."));
    const QByteArray xml = exchange::MontarEventoMDFe(d, evento, sequencia, condutor);
    // The name joins key, event code and a sequence padded to two digits, so sequence 1 ends in
    // "-01-ped-eve.xml". Repeating an event with the same sequence gives the same file name.
    return gravaMDFe(tr, cnpj,
                 d.chave + QStringLiteral("-%1-%2-ped-eve.xml").arg(int(evento)).arg(sequencia, 2, 10, QLatin1Char('0')), xml);
}

}  // namespace

namespace exchange {


// Brings a typed route of states to one form: upper case, no blanks, no empty items and a
// semicolon after each state. For example, "sp; m g;;RJ" becomes "SP;MG;RJ;". A route without
// states gives an empty text.
QString NormalizarPercursoMDFe(const QString& percurso)
{
    QString saida;
    for (const QString& item : percurso.split(QLatin1Char(';'))) {
        const QString uf = item.simplified().remove(QLatin1Char(' ')).toUpper();
        if (!uf.isEmpty())
            saida += uf + QLatin1Char(';');
    }
    return saida;
}

// Returns the company's trimmed CNPJ when it is marked as an emitter, and refuses otherwise.
// Callers use the result as a folder name, hence the strict test for 14 digits.
QString ValidarEmitenteMDFe(Transaction& tr, int idEmpresa)
{
    const Rows r = firstRow(tr, QStringLiteral("select st_emitente_mdfe, no_cnpj_cpf from cad_pessoa where id_pessoa = :id"),
                            {{"id", idEmpresa}});
    // A missing person is refused together with an unmarked one. The lines below read the row
    // without a further test, so they rely on refuse() not returning.
    if (r.eof() || r["st_emitente_mdfe"].asString().trimmed() != QLatin1String("S"))
        platform::ui::refuse(QStringLiteral("A nossa empresa não está marcada como emitente de MDF-e."));
    const QString cnpj = r["no_cnpj_cpf"].asString().trimmed();
    if (!soDigitosMDFe(cnpj, 14))
        platform::ui::refuse(QStringLiteral("O CNPJ do emitente do MDF-e (%1) deve ter 14 dígitos: a chave de acesso do MDF-e"
                                            " admite somente números.")
                                 .arg(cnpj));
    return cnpj;
}

// Makes sure the manifest has its electronic row: an existing one only gets the current emission
// form and environment, and a new one is inserted with its fixed values too. On an update the key,
// numeric code and answers stay as they are.
void GravarMovMDFe(Transaction& tr, int idMdf)
{
    // The row with the smallest key is taken, as in GerarChaveAcessoMDFe and CarregarDadosMDFe, so
    // the three work on the same one. A result of 0 means there is none yet.
    const int idMdfe = scalarOr<int>(tr, QStringLiteral("select first 1 id_mdfe from mov_mdfe where id_mdf = :id order by id_mdfe"),
                                     {{"id", idMdf}}, 0);
    const Rows p = firstRow(tr, QStringLiteral("select ID_FORMA_EMISSAO_NFE, ID_AMBIENTE_NFE from tab_parametro where id_parametro = 1"));
    if (p.eof() || p[0].isNull() || p[1].isNull())
        platform::ui::refuse(QStringLiteral("Informe a forma de emissão e o ambiente da NF-e nos parâmetros do sistema:"
                                            " o MDF-e usa os mesmos."));
    // The parameter :id has two meanings: the key of mov_mdfe for the update and the key of
    // mov_mdf for the insert. Its value follows the same test that selects the statement below.
    const Params valores = {{"forma", p[0].value()}, {"amb", p[1].value()}, {"id", idMdfe != 0 ? idMdfe : idMdf}};
    if (idMdfe != 0)
        exec(tr, QStringLiteral("update mov_mdfe set ID_FORMA_EMISSAO_MDFE = :forma, ID_AMBIENTE_MDFE = :amb where id_mdfe = :id"),
             valores);
    else
        exec(tr, QStringLiteral("insert into mov_mdfe (ID_MDFE, ID_MDF, ID_FORMA_EMISSAO_MDFE, ID_AMBIENTE_MDFE, ID_TP_EMITENTE_MDFE,"
                                " NO_VERSAO_LAYOUT_MDFE, ID_MODALIDADE_TRANSP, ID_PROCESSO_EMISSAO_MDFE, NO_PROCESSO_EMISSAO_MDFE)"
                                " values (gen_id(GEN_MOV_MDFE_ID, 1), :id, :forma, :amb, 2, '1.00', 1, 0, '4')"),
             valores);
}

// Composes the 44-digit access key and stores it with the prefix "MDFe". It can be called again
// after edits: an unsent key follows the changed data, a sent one is kept. GravarMovMDFe has to
// run first, because the key is stored in that row.
void GerarChaveAcessoMDFe(Transaction& tr, int idMdf)
{
    const Rows r = firstRow(
        tr,
        QStringLiteral("select first 1 emp.no_cnpj_cpf, te.cd_estado, mm.ds_serie_mdf, mm.dt_emissao_mdf, mm.no_doc_mdf,"
                       " tot.cd_opcao_tabela as forma, mdfe.id_mdfe, mdfe.cd_chave_acesso_mdfe, mdfe.no_cod_numerico_mdfe,"
                       " mdfe.dh_envio_mdfe, mdfe.no_recibo_mdfe, mdfe.cd_st_recebto_mdfe, mdfe.no_protocolo_mdfe, mdfe.cd_st_mdfe,"
                       " mdfe.cd_st_lote_mdfe"
                       " from mov_mdf mm"
                       " inner join mov_mdfe mdfe on (mdfe.id_mdf = mm.id_mdf)"
                       " inner join cad_pessoa emp on (emp.id_pessoa = mm.id_empresa)"
                       " inner join cad_end_pessoa cep on (cep.id_pessoa = emp.id_pessoa and cep.st_fatura = 'S')"
                       " inner join tab_cidade tc on (tc.id_cidade = cep.id_cidade)"
                       " inner join tab_estado te on (te.sg_estado = tc.sg_estado)"
                       " left join tab_opcao_tabela tot on (tot.id_opcao_tabela = mdfe.id_forma_emissao_mdfe)"
                       " where mm.id_mdf = :id order by mdfe.id_mdfe, cep.id_end_pessoa"),
        {{"id", idMdf}});
    // The inner joins need the electronic row and a billing address with its city and state.
    // Without them no key is stored, and CarregarDadosMDFe later refuses the manifest if it has
    // none.
    if (r.eof())
        return;
    const QString atual = r["cd_chave_acesso_mdfe"].asString().trimmed();
    // A key already sent is frozen, even if number, series or date were edited since, because the
    // request and its answers are identified by it.
    if (!atual.isEmpty() && enviadoMDFe(r))
        return;
    const QString documento = QStringLiteral("MDF-e");
    const QString cnpj = r["no_cnpj_cpf"].asString().trimmed();
    if (!soDigitosMDFe(cnpj.rightJustified(14, QLatin1Char('0')), 14))
        platform::ui::refuse(QStringLiteral("O CNPJ do emitente do MDF-e (%1) deve ter 14 dígitos: a chave de acesso do MDF-e"
                                            " admite somente números.")
                                 .arg(cnpj));
    if (r["dt_emissao_mdf"].isNull())
        platform::ui::refuse(QStringLiteral("Não foi possível gerar a chave de acesso do MDF-e: informe a data de emissão."));
    // The fixed part is state (2), year and month (4), CNPJ (14), model 58 (2), series (3), number
    // (9) and emission form (1), 35 characters in all. An emission in May 2024 contributes "2405".
    // The comparison below and the slices taken from keys elsewhere depend on these widths.
    const QString prefixo = PecaChaveAcesso(r["cd_estado"].asString(), 2, QStringLiteral("o código do estado"), documento)
                            + r["dt_emissao_mdf"].asDate().toString(QStringLiteral("yyMM")) + cnpj.rightJustified(14, QLatin1Char('0'))
                            + QStringLiteral("58") + PecaChaveAcesso(r["ds_serie_mdf"].asString(), 3, QStringLiteral("a série"), documento)
                            + PecaChaveAcesso(r["no_doc_mdf"].asString(), 9, QStringLiteral("o número"), documento)
                            + PecaChaveAcesso(r["forma"].asString(), 1, QStringLiteral("a forma de emissão"), documento);
    // Once composed, a key follows the MDF-e's number, series, date and
    // emission form with the same numeric code until a request is sent.
    if (!atual.isEmpty() && atual.mid(4, 35) == prefixo)
        return;
    // The random code is drawn only once per row; later calls reuse the stored one. As an integer
    // it loses leading zeros, which the next line restores: 1234 becomes "00001234".
    const int codigo = r["no_cod_numerico_mdfe"].isNull() ? GeraCodigoNumerico().toInt() : r["no_cod_numerico_mdfe"].asInteger();
    const QString base = prefixo + QString::number(codigo).rightJustified(8, QLatin1Char('0'));
    // Computed over 43 digits, the 35 of the prefix and the 8 of the code. A negative result means
    // that no digit could be computed from them.
    const int dv = CalcularDigitoChaveAcesso(base);
    if (dv < 0)
        platform::ui::refuse(QStringLiteral("Não foi possível gerar a chave de acesso do MDF-e: os dados da chave estão incompletos."));
    // Code and key go in one statement so that they cannot disagree. The stored text has 4 + 43 +
    // 1 = 48 characters, the length CarregarDadosMDFe requires.
    exec(tr, QStringLiteral("update mov_mdfe set no_cod_numerico_mdfe = :cod, cd_chave_acesso_mdfe = :chave where id_mdfe = :id"),
         {{"cod", codigo}, {"chave", QStringLiteral("MDFe") + base + QString::number(dv)}, {"id", r["id_mdfe"].asInteger()}});
}

// Reads all that the XML builders need and refuses at the first mandatory item that is missing, so
// the builders can write without checking. Optional items that do not fit are left empty instead,
// and the builders omit their elements. Nothing is written to the database.
DadosMDFe CarregarDadosMDFe(Transaction& tr, int idMdf)
{
    // Only the electronic row and the emitter are inner joins. Address, city and state are left
    // joins so that a gap there reaches the specific message further down instead of looking like
    // a manifest that was never closed.
    const Rows c = firstRow(
        tr,
        QStringLiteral("select first 1 mm.*, mme.cd_chave_acesso_mdfe, mme.no_cod_numerico_mdfe, mme.id_tp_emitente_mdfe,"
                       " mme.id_modalidade_transp, mme.id_forma_emissao_mdfe, mme.id_ambiente_mdfe, mme.no_protocolo_mdfe,"
                       " te.cd_estado, te.sg_estado as uf_emit, emit.no_cnpj_cpf, emit.no_ie_rg, emit.nm_pessoa, emit.nm_pesquisa,"
                       " cep.nm_logradouro, cep.ds_numero, cep.nm_bairro, cep.no_cep, tc.cd_municipio, tc.nm_cidade,"
                       " (select first 1 ccp.no_fone from cad_contato_pessoa ccp where ccp.id_pessoa = emit.id_pessoa"
                       "   and ccp.st_fone_principal = 'S' order by ccp.id_contato_pessoa) as fone,"
                       " (select first 1 esc.no_cnpj_cpf from cad_pessoa_efd efd inner join cad_pessoa esc"
                       "   on (esc.id_pessoa = efd.id_escritorio_contab) where efd.id_nossa_empresa = emit.id_pessoa"
                       "   order by efd.id_pessoa_efd) as contador,"
                       " (select tcd.cd_municipio from tab_cidade tcd where tcd.id_cidade = mm.id_cidade_descarregamento) as mun_enc,"
                       " (select tef.cd_estado from tab_estado tef where tef.sg_estado = mm.sg_estado_fim) as uf_fim"
                       " from mov_mdf mm"
                       " inner join mov_mdfe mme on (mme.id_mdf = mm.id_mdf)"
                       " inner join cad_pessoa emit on (emit.id_pessoa = mm.id_empresa)"
                       " left join tab_estado te on (te.sg_estado = mm.sg_estado_emit)"
                       " left join cad_end_pessoa cep on (cep.id_pessoa = emit.id_pessoa and cep.st_fatura = 'S')"
                       " left join tab_cidade tc on (tc.id_cidade = cep.id_cidade)"
                       " where mm.id_mdf = :id order by mme.id_mdfe, cep.id_end_pessoa"),
        {{"id", idMdf}});
    if (c.eof())
        platform::ui::refuse(QStringLiteral("O MDF-e ainda não foi fechado: a solicitação não foi gerada."));
    DadosMDFe d;
    d.idMdf = idMdf;
    d.chave = c["cd_chave_acesso_mdfe"].asString().trimmed();
    // Checks the prefix and the digits as one: 48 characters, of which the last 44 must form a
    // valid key. The code below and the builders cut the key at fixed positions on that basis.
    if (d.chave.size() != 48 || !ChaveAcessoValida(d.chave.mid(4)))
        platform::ui::refuse(QStringLiteral("O MDF-e não tem a chave de acesso: a solicitação não foi gerada."));

    d.cUF = c["cd_estado"].asString().trimmed();
    d.tpAmb = codigoOpcaoMDFe(tr, c["id_ambiente_mdfe"]);
    d.tpEmis = codigoOpcaoMDFe(tr, c["id_forma_emissao_mdfe"]);
    if (d.tpAmb.isEmpty() || d.tpEmis.isEmpty())
        platform::ui::refuse(QStringLiteral("Informe o ambiente e a forma de emissão do MDF-e."));
    d.tpEmit = c["id_tp_emitente_mdfe"].asString().trimmed();
    // Passing through a number removes leading zeros, so series "001" is written as "1". The key
    // keeps its three-digit form.
    d.serie = QString::number(c["ds_serie_mdf"].asString().trimmed().toInt());
    d.nMDF = c["no_doc_mdf"].asString().trimmed();
    d.cMDF = c["no_cod_numerico_mdfe"].asString().trimmed().rightJustified(8, QLatin1Char('0'));
    // Taken from the key instead of being computed again, so the XML cannot show a digit different
    // from the key's.
    d.cDV = d.chave.right(1);
    d.modal = c["id_modalidade_transp"].asString().trimmed();
    // This value and the next are fixed here, not read from the row; they match what GravarMovMDFe
    // stores in a new one.
    d.procEmi = QStringLiteral("0");
    d.verProc = QStringLiteral("4");
    d.nProt = c["no_protocolo_mdfe"].asString().trimmed();
    d.dhEmi = RetornaDataHoraXML(c["dt_emissao_mdf"].asDate());
    // The event time is taken on loading, so an event built from this structure carries the moment
    // of the load.
    d.dhEvento = DataHoraRede();
    d.UFIni = c["sg_estado_ini"].asString().trimmed();
    d.UFFim = c["sg_estado_fim"].asString().trimmed();
    d.cUFFim = c["uf_fim"].asString().trimmed();
    d.cMunEnc = c["mun_enc"].asString().trimmed();
    // Normalizing leaves a semicolon after the last state, and skipping empty parts avoids a blank
    // entry for it: "SP;MG;" gives two states.
    d.percurso = NormalizarPercursoMDFe(c["ds_percurso"].asString()).split(QLatin1Char(';'), Qt::SkipEmptyParts);

    d.CNPJ = c["no_cnpj_cpf"].asString().trimmed();
    const QString ie = c["no_ie_rg"].asString().trimmed();
    d.IE = SomenteNumerosNFe(ie);
    // An exempt registration is refused along with one whose digits are too few or too many. The
    // length is tested on the digits alone, so punctuation in the stored text does not count.
    if (ie.compare(QLatin1String("ISENTO"), Qt::CaseInsensitive) == 0 || d.IE.size() < 2 || d.IE.size() > 14)
        platform::ui::refuse(QStringLiteral("Informe a inscrição estadual do emitente do MDF-e (de 2 a 14 dígitos)."));
    d.xNome = limpoMDFe(c["nm_pessoa"].asString());
    d.xFant = limpoMDFe(c["nm_pesquisa"].asString());
    d.xLgr = limpoMDFe(c["nm_logradouro"].asString());
    d.nro = limpoMDFe(c["ds_numero"].asString());
    d.xBairro = limpoMDFe(c["nm_bairro"].asString());
    d.cMun = c["cd_municipio"].asString().trimmed();
    d.xMun = limpoMDFe(c["nm_cidade"].asString());
    // Restores zeros lost on the left: 1310100 becomes "01310100".
    d.CEP = SomenteNumerosNFe(c["no_cep"].asString()).rightJustified(8, QLatin1Char('0'));
    d.UF = c["uf_emit"].asString().trimmed();
    d.fone = SomenteNumerosNFe(c["fone"].asString());
    // The telephone is optional, so a number outside 7 to 12 digits is dropped and does not stop
    // the request.
    if (d.fone.size() < 7 || d.fone.size() > 12)
        d.fone.clear();
    // These come from left joins and may be blank. The tests run on the treated texts, so a name
    // that is reduced to one character is refused as well.
    if (d.xNome.size() < 2 || d.xLgr.size() < 2 || d.nro.isEmpty() || d.xBairro.size() < 2 || d.cMun.isEmpty() || d.UF.isEmpty()
        || d.cUF.isEmpty())
        platform::ui::refuse(QStringLiteral("Informe o nome e o endereço de faturamento do emitente do MDF-e (logradouro, número,"
                                            " bairro e cidade com o código do IBGE)."));
    // The loading city is the city of the emitter's billing address.
    d.cMunCarrega = d.cMun;
    d.xMunCarrega = d.xMun;
    d.CNPJAutXML = SomenteNumerosNFe(c["contador"].asString());
    // Also optional: only the length of a CPF (11) or of a CNPJ (14) is kept, and MontarXmlMDFe
    // chooses the element by that length.
    if (d.CNPJAutXML.size() != 11 && d.CNPJAutXML.size() != 14)
        d.CNPJAutXML.clear();

    // The vehicle, its driver and the trailer.
    const Rows v = firstRow(tr,
                            QStringLiteral("select v.id_veiculo, v.ds_placa_veiculo, v.vl_tara_veiculo, v.sg_estado_licenciado,"
                                           " rod.cd_opcao_tabela as rodado, car.cd_opcao_tabela as carroceria"
                                           " from cad_veiculo v"
                                           " left join tab_opcao_tabela rod on (rod.id_opcao_tabela = v.id_tipo_rodado)"
                                           " left join tab_opcao_tabela car on (car.id_opcao_tabela = v.id_tipo_carroceria)"
                                           " where v.id_veiculo = :id"),
                            {{"id", c["id_veiculo"].isNull() ? 0 : c["id_veiculo"].asInteger()}});
    // A manifest without a vehicle is looked up with key 0, so it ends in the same refusal as a
    // vehicle that was not found. Both types must have a code, since the XML writes them
    // unconditionally.
    if (v.eof() || v["rodado"].asString().trimmed().isEmpty() || v["carroceria"].asString().trimmed().isEmpty())
        platform::ui::refuse(QStringLiteral("Informe o veículo do MDF-e, com o tipo de rodado e o tipo de carroceria."));
    d.cInt = v["id_veiculo"].asString().trimmed();
    d.placa = v["ds_placa_veiculo"].asString().trimmed().toUpper();
    d.tara = QString::number(v["vl_tara_veiculo"].isNull() ? 0 : v["vl_tara_veiculo"].asInteger());
    // The codes are written with two digits: "1" becomes "01".
    d.tpRod = v["rodado"].asString().trimmed().rightJustified(2, QLatin1Char('0'));
    d.tpCar = v["carroceria"].asString().trimmed().rightJustified(2, QLatin1Char('0'));
    d.UFVeiculo = v["sg_estado_licenciado"].asString().trimmed();

    const Rows m = firstRow(tr, QStringLiteral("select no_cnpj_cpf, nm_pessoa from cad_pessoa where id_pessoa = :id"),
                            {{"id", c["id_condutor"].isNull() ? 0 : c["id_condutor"].asInteger()}});
    d.CPFCondutor = m.eof() ? QString() : SomenteNumerosNFe(m["no_cnpj_cpf"].asString());
    d.xNomeCondutor = m.eof() ? QString() : limpoMDFe(m["nm_pessoa"].asString());
    // The driver must be a person with an 11-digit CPF; a record holding a CNPJ is refused here.
    // With no driver chosen both texts are empty and the same test catches it.
    if (d.CPFCondutor.size() != 11 || d.xNomeCondutor.size() < 2)
        platform::ui::refuse(QStringLiteral("Informe o condutor do MDF-e, com o nome e o CPF."));

    // The trailer is optional. When the key is null, zero or not found, the plate stays empty, and
    // MontarXmlMDFe takes an empty plate as no trailer.
    if (!c["id_veiculo_reboque"].isNull() && c["id_veiculo_reboque"].asInteger() != 0) {
        const Rows b = firstRow(tr,
                                QStringLiteral("select r.ds_placa_veiculo, r.vl_tara_veiculo, r.vl_capacidade_veic, r.sg_estado_licenciado,"
                                               " car.cd_opcao_tabela as carroceria from cad_veiculo_reboque r"
                                               " left join tab_opcao_tabela car on (car.id_opcao_tabela = r.id_tipo_carroceria)"
                                               " where r.id_veiculo_reboque = :id"),
                                {{"id", c["id_veiculo_reboque"].asInteger()}});
        if (!b.eof()) {
            d.placaReboque = b["ds_placa_veiculo"].asString().trimmed().toUpper();
            d.taraReboque = QString::number(b["vl_tara_veiculo"].isNull() ? 0 : b["vl_tara_veiculo"].asInteger());
            d.capKGReboque = QString::number(b["vl_capacidade_veic"].isNull() ? 0 : b["vl_capacidade_veic"].asInteger());
            d.tpCarReboque = b["carroceria"].asString().trimmed().rightJustified(2, QLatin1Char('0'));
            d.UFReboque = b["sg_estado_licenciado"].asString().trimmed();
        }
    }

    // The NF-e carried, by unloading city (state, code, name), each with its
    // key.
    Rows n = open(tr,
                  QStringLiteral("select mc.nr_nota_fiscal, tc.sg_estado, tc.cd_municipio, tc.nm_cidade, mc.vl_total_nf,"
                                 " mc.vl_total_peso_brut,"
                                 " (select first 1 nfe.cd_chave_acesso_nfe from mov_nfe nfe where nfe.id_nf_comercio = mc.id_nf_comercio"
                                 "   order by nfe.id_nfe desc) as chave"
                                 " from mov_mdf_doc md inner join mov_nf_comercio mc on (mc.id_nf_comercio = md.id_nf_comercio)"
                                 " left join tab_cidade tc on (tc.id_cidade = mc.id_cidade_entrega)"
                                 " where md.id_mdf = :id order by tc.sg_estado, tc.cd_municipio, tc.nm_cidade, md.id_mdf_doc"),
                  {{"id", idMdf}});
    // Totals of the notes, gathered in the loop and used further down only if the manifest has no
    // typed value or weight.
    Decimal valorNotas, pesoNotas;
    for (; !n.eof(); n.next()) {
        const QString numero = n["nr_nota_fiscal"].asString().trimmed();
        // Drops the three-character prefix of the stored NF-e key, because both the check and the
        // XML use the 44 digits alone. A note without an NF-e row gives an empty text and is
        // refused just below.
        const QString chave = n["chave"].asString().trimmed().mid(3);
        const QString municipio = n["cd_municipio"].asString().trimmed();
        if (!ChaveAcessoValida(chave))
            platform::ui::refuse(QStringLiteral("A NF-e %1 do MDF-e não tem uma chave de acesso válida.").arg(numero));
        if (municipio.isEmpty())
            platform::ui::refuse(QStringLiteral("A NF-e %1 do MDF-e não tem a cidade de entrega (com o código do IBGE).").arg(numero));
        const QString uf = n["sg_estado"].asString().trimmed();
        // The unloading state is compared before the note is grouped, so the groups passed on all
        // belong to the final state.
        if (uf != d.UFFim)
            platform::ui::refuse(QStringLiteral("A NF-e %1 do MDF-e é entregue em %2 (%3), fora da UF de descarregamento do MDF-e (%4):"
                                                " um MDF-e só descarrega na sua UF final.")
                                     .arg(numero, n["nm_cidade"].asString().trimmed(), uf, d.UFFim));
        valorNotas += n["vl_total_nf"].asDecimal();
        pesoNotas += n["vl_total_peso_brut"].asDecimal();
        // A new group starts when the city differs from the last one, which works only because the
        // query sorts by city. Notes for cities A, A, B give two groups with two keys and one; in
        // the order A, B, A the city A would appear twice.
        if (d.descargas.empty() || d.descargas.back().cMunDescarga != municipio)
            d.descargas.push_back({municipio, limpoMDFe(n["nm_cidade"].asString()), {}});
        d.descargas.back().chNFe << chave;
    }
    // A manifest without notes is refused only after the loop, so an error in a particular note is
    // reported first.
    if (d.descargas.empty())
        platform::ui::refuse(QStringLiteral("Inclua no MDF-e as NF-e transportadas."));

    Rows ciot = open(tr,
                     QStringLiteral("select ci.ds_numero_ciot, p.no_cnpj_cpf from mov_mdf_ciot ci"
                                    " left join cad_pessoa p on (p.id_pessoa = ci.id_tomador_servico)"
                                    " where ci.id_mdf = :id order by ci.ds_numero_ciot, ci.id_mdf_ciot"),
                     {{"id", idMdf}});
    for (; !ciot.eof(); ciot.next()) {
        const CIOTMDFe item{ciot["ds_numero_ciot"].asString().trimmed(), SomenteNumerosNFe(ciot["no_cnpj_cpf"].asString())};
        // The contractor is read through a left join and may be missing; its empty document then
        // fails the length test. Accepting only 11 or 14 digits lets the builder choose between
        // CPF and CNPJ by length.
        if (item.CIOT.isEmpty() || (item.CNPJCPF.size() != 11 && item.CNPJCPF.size() != 14))
            platform::ui::refuse(QStringLiteral("O CIOT %1 do MDF-e precisa do número e do CPF ou CNPJ do contratante.").arg(item.CIOT));
        d.ciot.push_back(item);
    }

    // The count comes from the manifest's own column and not from the notes read above; a null
    // counts as 0.
    d.qNFe = c["qt_nfe"].isNull() ? 0 : c["qt_nfe"].asInteger();
    // The cargo's value and gross weight as typed; when not typed, those of
    // the NF-e carried.
    d.vCarga = c["vl_total_carga"].asDecimal() > Decimal() ? c["vl_total_carga"].asDecimal() : valorNotas;
    // Zero, negative and null all count as not typed. With notes of 100 and 250 and no typed
    // weight, the result is 350.
    d.qCarga = c["vl_peso_total_transp"].asDecimal() > Decimal() ? c["vl_peso_total_transp"].asDecimal() : pesoNotas;
    // The free texts have their own limits in place of the default 60 characters.
    d.infCpl = limpoMDFe(c["tx_observacoes"].asString(), 5000);
    d.infAdFisco = limpoMDFe(c["tx_msg_fisco"].asString(), 2000);

    const ResponsavelTecnicoNFe resp = LeResponsavelTecnicoNFe();
    d.respCNPJ = resp.cnpj;
    d.respContato = limpoMDFe(resp.contato);
    d.respEmail = resp.email.left(60).trimmed();
    d.respFone = resp.fone;
    return d;
}

// Sums up the notes of a manifest by type: 1 counts them, 2 adds the gross weight and 3 adds the
// value. Another type gives zero, and so does a manifest without notes.
platform::Decimal RetornaTotaisNFeMDFe(Transaction& tr, int idMdf, int tipo)
{
    static const char* const expressoes[] = {nullptr, "count(*)", "sum(mc.vl_total_peso_brut)", "sum(mc.vl_total_nf)"};
    // Guards the array index and also keeps the null entry at position 0 from being used.
    if (tipo < 1 || tipo > 3)
        return platform::Decimal();
    // A sum over no rows is null in SQL, and coalesce turns it into 0. The text put into the
    // statement comes from the fixed list above, while the manifest's key goes as a parameter.
    return scalarOr<platform::Decimal>(
        tr,
        QStringLiteral("select coalesce(%1, 0) from mov_mdf_doc md inner join mov_nf_comercio mc on (mc.id_nf_comercio = md.id_nf_comercio)"
                       " where md.id_mdf = :id")
            .arg(QLatin1String(expressoes[tipo])),
        {{"id", idMdf}}, platform::Decimal());
}

// Returns the configured root with a slash at its end, or an empty text when none is set. Callers
// must test for the empty text before building a path from it.
QString RetornaPastaRaizMDFe(Transaction& tr)
{
    const QString raiz = scalarOr<QString>(tr, QStringLiteral("select NM_CAMINHO_RAIZ_MDFE from tab_parametro where id_parametro = 1"),
                                           {}, QString())
                             .trimmed();
    if (raiz.isEmpty())
        return QString();
    const QString nativo = platform::nativePath(raiz);
    // The slash is required because RetornaPastaMDFe joins root and CNPJ by plain concatenation.
    return nativo.endsWith(QLatin1Char('/')) ? nativo : nativo + QLatin1Char('/');
}

QString RetornaPastaMDFe(int tipo, const QString& raiz, const QString& cnpj) { return RetornaPastaUniNFe(tipo, raiz + cnpj); }

// Returns the folder of authorized files for one emitter and month, with a slash at the end. The
// month has six digits, year first, as "202405". Missing folders are created, so even a call made
// only to look up a file can touch the disk.
QString RetornaPastaBackupMDFe(const QString& cnpj, const QString& mes)
{
    // Both values become folder names, so they are checked before any path is built or folder
    // created.
    if (!soDigitosMDFe(cnpj, 14) || !soDigitosMDFe(mes, 6))
        throw std::runtime_error("CNPJ ou mês inválido para a pasta de backup do MDF-e");
    const QString backup = platform::joinPath(RetornaPastaDadosServidor(), QStringLiteral("Backup MDFe"));
    const QString empresa = platform::joinPath(backup, cnpj);
    const QString autorizados = platform::joinPath(empresa, QStringLiteral("Autorizados"));
    const QString pasta = platform::joinPath(autorizados, mes);
    // The list goes from the outermost folder inwards because mkdir creates a single level and
    // needs the parent to exist.
    for (const QString& nivel : {backup, empresa, autorizados, pasta})
        if (!QDir(nivel).exists())
            QDir().mkdir(nivel);
    return pasta + QLatin1Char('/');
}

// Writes the manifest from data that CarregarDadosMDFe has already checked. The layout is a fixed
// sequence, so the order of the calls matters as much as their names. Optional groups are opened
// only if they have content, which avoids empty elements.
QByteArray MontarXmlMDFe(const DadosMDFe& d)
{
    // The root goes without a version because here it is an attribute of infMDFe, next to the Id.
    EscritorMDFe w(QStringLiteral("MDFe"), false);
    w.abre("infMDFe");
    // The Id keeps the "MDFe" prefix of the stored key, while the events and the status query
    // write the 44 digits alone.
    w.atributo("Id", d.chave);
    w.atributo("versao", QStringLiteral("3.00"));
    w.abre("ide");
    w.el("cUF", d.cUF);
    w.el("tpAmb", d.tpAmb);
    w.el("tpEmit", d.tpEmit);
    w.el("mod", QStringLiteral("58"));
    w.el("serie", d.serie);
    w.el("nMDF", d.nMDF);
    w.el("cMDF", d.cMDF);
    w.el("cDV", d.cDV);
    w.el("modal", d.modal);
    w.el("dhEmi", d.dhEmi);
    w.el("tpEmis", d.tpEmis);
    w.el("procEmi", d.procEmi);
    w.el("verProc", d.verProc);
    w.el("UFIni", d.UFIni);
    w.el("UFFim", d.UFFim);
    w.abre("infMunCarrega");
    w.el("cMunCarrega", d.cMunCarrega);
    w.el("xMunCarrega", d.xMunCarrega);
    w.fecha();
    // One group for each state on the route, in the order typed; an empty route writes none.
    for (const QString& uf : d.percurso) {
        w.abre("infPercurso");
        w.el("UFPer", uf);
        w.fecha();
    }
    w.fecha();  // ide

    w.abre("emit");
    w.el("CNPJ", d.CNPJ);
    w.el("IE", d.IE);
    w.el("xNome", d.xNome);
    if (!d.xFant.isEmpty())
        w.el("xFant", d.xFant);
    w.abre("enderEmit");
    w.el("xLgr", d.xLgr);
    w.el("nro", d.nro);
    w.el("xBairro", d.xBairro);
    w.el("cMun", d.cMun);
    w.el("xMun", d.xMun);
    w.el("CEP", d.CEP);
    w.el("UF", d.UF);
    if (!d.fone.isEmpty())
        w.el("fone", d.fone);
    w.fecha();
    w.fecha();  // emit

    w.abre("infModal");
    w.atributo("versaoModal", QStringLiteral("3.00"));
    w.abre("rodo");
    // The outer group exists only to hold the CIOT entries, so without them it is left out as
    // well.
    if (!d.ciot.empty()) {
        w.abre("infANTT");
        for (const CIOTMDFe& c : d.ciot) {
            w.abre("infCIOT");
            w.el("CIOT", c.CIOT);
            // The loader lets only 11 or 14 digits through, so whatever is not a CPF here is a
            // CNPJ.
            w.el(c.CNPJCPF.size() == 11 ? "CPF" : "CNPJ", c.CNPJCPF);
            w.fecha();
        }
        w.fecha();
    }
    w.abre("veicTracao");
    w.el("cInt", d.cInt);
    w.el("placa", d.placa);
    w.el("tara", d.tara);
    // The driver sits inside the vehicle group, between its tare and its types.
    w.abre("condutor");
    w.el("xNome", d.xNomeCondutor);
    w.el("CPF", d.CPFCondutor);
    w.fecha();
    w.el("tpRod", d.tpRod);
    w.el("tpCar", d.tpCar);
    if (!d.UFVeiculo.isEmpty())
        w.el("UF", d.UFVeiculo);
    w.fecha();  // veicTracao
    // The plate decides for the whole group: the loader fills the other trailer fields together
    // with it.
    if (!d.placaReboque.isEmpty()) {
        w.abre("veicReboque");
        w.el("placa", d.placaReboque);
        w.el("tara", d.taraReboque);
        w.el("capKG", d.capKGReboque);
        w.el("tpCar", d.tpCarReboque);
        if (!d.UFReboque.isEmpty())
            w.el("UF", d.UFReboque);
        w.fecha();
    }
    w.fecha();  // rodo
    w.fecha();  // infModal

    w.abre("infDoc");
    // One group for each city, holding the keys of its notes; the loader has already put the notes
    // of a city together.
    for (const MunicipioDescargaMDFe& m : d.descargas) {
        w.abre("infMunDescarga");
        w.el("cMunDescarga", m.cMunDescarga);
        w.el("xMunDescarga", m.xMunDescarga);
        for (const QString& chave : m.chNFe) {
            w.abre("infNFe");
            w.el("chNFe", chave);
            w.fecha();
        }
        w.fecha();
    }
    w.fecha();  // infDoc

    w.abre("tot");
    w.el("qNFe", QString::number(d.qNFe));
    // The value is written with two decimals and the weight, below, with four.
    w.el("vCarga", FormatarNumeroXML(2, d.vCarga));
    w.el("cUnid", QStringLiteral("01"));
    w.el("qCarga", FormatarNumeroXML(4, d.qCarga));
    w.fecha();

    if (!d.CNPJAutXML.isEmpty()) {
        w.abre("autXML");
        w.el(d.CNPJAutXML.size() == 11 ? "CPF" : "CNPJ", d.CNPJAutXML);
        w.fecha();
    }
    // The group is opened when at least one of the two texts exists, and each is then tested again
    // so that an empty one is not written.
    if (!d.infAdFisco.isEmpty() || !d.infCpl.isEmpty()) {
        w.abre("infAdic");
        if (!d.infAdFisco.isEmpty())
            w.el("infAdFisco", d.infAdFisco);
        if (!d.infCpl.isEmpty())
            w.el("infCpl", d.infCpl);
        w.fecha();
    }
    if (!d.respCNPJ.isEmpty()) {
        w.abre("infRespTec");
        w.el("CNPJ", d.respCNPJ);
        w.el("xContato", d.respContato);
        w.el("email", d.respEmail);
        w.el("fone", d.respFone);
        w.fecha();
    }
    // Only infMDFe is closed here; the root is closed by fim().
    w.fecha();  // infMDFe
    return w.fim();
}

namespace {

// Writes the part common to the events and leaves two elements open, infEvento and detEvento. The
// caller adds the event's own content and then calls fecha() twice.
void eventoBaseMDFe(EscritorMDFe& w, const QString& chave44, const QString& tpAmb, const QString& cnpj, const QString& dhEvento,
                EventoMDFe evento, int sequencia)
{
    w.abre("infEvento");
    // The Id joins "ID", the event code, the 44 digits and the sequence with two digits. Sequence
    // 1 is therefore "01" here but plain "1" in nSeqEvento.
    w.atributo("Id", QStringLiteral("ID%1%2%3").arg(int(evento)).arg(chave44).arg(sequencia, 2, 10, QLatin1Char('0')));
    // The first two digits of the key are the code of the emitter's state.
    w.el("cOrgao", chave44.left(2));
    w.el("tpAmb", tpAmb);
    w.el("CNPJ", cnpj);
    w.el("chMDFe", chave44);
    w.el("dhEvento", dhEvento);
    w.el("tpEvento", QString::number(int(evento)));
    w.el("nSeqEvento", QString::number(sequencia));
    w.abre("detEvento");
    w.atributo("versaoEvento", QStringLiteral("3.00"));
}

// Content of the closing event, shared by the normal path and by GerarEncerramentoMDFeAvulso.
// State and city are those where the manifest is closed, not the emitter's.
void encerramentoMDFe(EscritorMDFe& w, const QString& nProt, const QString& dhEvento, const QString& cUF, const QString& cMun)
{
    w.abre("evEncMDFe");
    w.el("descEvento", QStringLiteral("Encerramento"));
    w.el("nProt", nProt);
    // Keeps the date alone: "2024-05-10T14:30:00-03:00" gives "2024-05-10". This relies on the
    // event time starting with a ten-character date.
    w.el("dtEnc", dhEvento.left(10));
    w.el("cUF", cUF);
    w.el("cMun", cMun);
    w.fecha();
}

}  // namespace

// Builds the XML of one event. The driver is read only for an inclusion and is ignored by the
// other events, which is why they can be called with an empty one.
QByteArray MontarEventoMDFe(const DadosMDFe& d, EventoMDFe evento, int sequencia, const CondutorEventoMDFe& condutor)
{
    EscritorMDFe w(QStringLiteral("eventoMDFe"));
    eventoBaseMDFe(w, d.chave.mid(4), d.tpAmb, d.CNPJ, d.dhEvento, evento, sequencia);
    switch (evento) {
    case EventoMDFe::Encerramento:
        // The city is the manifest's unloading city, and the state code comes from its final
        // state.
        encerramentoMDFe(w, d.nProt, d.dhEvento, d.cUFFim, d.cMunEnc);
        break;
    case EventoMDFe::Cancelamento:
        w.abre("evCancMDFe");
        w.el("descEvento", QStringLiteral("Cancelamento"));
        w.el("nProt", d.nProt);
        // The justification is a fixed text; the user is not asked for one.
        w.el("xJust", QStringLiteral("Erro no preenchimento do MDF-e"));
        w.fecha();
        break;
    case EventoMDFe::InclusaoCondutor:
        w.abre("evIncCondutorMDFe");
        w.el("descEvento", QStringLiteral("Inclusao Condutor"));
        w.abre("condutor");
        w.el("xNome", condutor.xNome);
        w.el("CPF", condutor.CPF);
        // Closes the driver; the next call closes the event's own group, leaving the two common
        // elements for the end of the function.
        w.fecha();
        w.fecha();
        break;
    }
    w.fecha();  // detEvento
    w.fecha();  // infEvento
    return w.fim();
}

// Builds the query for the situation of a manifest. It needs only the environment, the emission
// form and the key.
QByteArray MontarConsultaSituacaoMDFe(const DadosMDFe& d)
{
    EscritorMDFe w(QStringLiteral("consSitMDFe"));
    w.el("tpAmb", d.tpAmb);
    w.el("xServ", QStringLiteral("CONSULTAR"));
    // The transmitter reads the emission form beside the key.
    w.el("tpEmis", d.tpEmis);
    w.el("chMDFe", d.chave.mid(4));
    return w.fim();
}

// Writes the manifest's request and returns its path. Refusals from the checks and the load come
// before anything is written.
QString GerarArquivoMDFe(Transaction& tr, int idMdf)
{
    const QString cnpj = ValidarEmitenteMDFe(tr, empresaDoMDFe(tr, idMdf));
    const DadosMDFe d = CarregarDadosMDFe(tr, idMdf);
    const QString caminho = gravaMDFe(tr, cnpj, d.chave + QStringLiteral("-mdfe.xml"), MontarXmlMDFe(d));
    // The stamp is set after the file exists, so a failed write leaves the manifest unsent and its
    // key still open to change. On a repeated send, coalesce keeps the first time.
    exec(tr, QStringLiteral("update mov_mdfe set dh_envio_mdfe = coalesce(dh_envio_mdfe, ") + shared::agoraSql() + QStringLiteral(") where id_mdf = :id"),
         {{"id", idMdf}});
    return caminho;
}

// Requests the closing of an authorized manifest, with sequence 1.
QString GerarEncerramentoMDFe(Transaction& tr, int idMdf)
{
    const bool semCidade = scalarOr<int>(tr,
                                         QStringLiteral("select count(*) from mov_mdf mm inner join tab_cidade tc on"
                                                        " (tc.id_cidade = mm.id_cidade_descarregamento) where mm.id_mdf = :id"),
                                         {{"id", idMdf}}, 0)
                           == 0;
    // Checked apart because the loader accepts a missing unloading city: other requests do not
    // need it, but the closing event would go out with an empty cMun.
    if (semCidade)
        platform::ui::refuse(QStringLiteral("Informe a cidade de descarregamento do MDF-e: o encerramento é feito nela."));
    return geraEventoMDFe(tr, idMdf, EventoMDFe::Encerramento, 1);
}

QString GerarCancelamentoMDFe(Transaction& tr, int idMdf) { return geraEventoMDFe(tr, idMdf, EventoMDFe::Cancelamento, 1); }

// Requests the inclusion of a further driver. The driver's data come from the person given, not
// from the manifest's current driver.
QString GerarInclusaoCondutorMDFe(Transaction& tr, int idMdf, int idCondutor)
{
    const Rows p = firstRow(tr, QStringLiteral("select nm_pesquisa, no_cnpj_cpf from cad_pessoa where id_pessoa = :id"),
                            {{"id", idCondutor}});
    CondutorEventoMDFe condutor;
    if (!p.eof()) {
        condutor.xNome = limpoMDFe(p["nm_pesquisa"].asString());
        condutor.CPF = SomenteNumerosNFe(p["no_cnpj_cpf"].asString());
    }
    // An unknown person leaves both fields empty and is refused by the same test as an incomplete
    // record. A CNPJ fails by its length.
    if (condutor.CPF.size() != 11 || condutor.xNome.size() < 2)
        platform::ui::refuse(QStringLiteral("Informe o nome e o CPF do condutor incluído no MDF-e."));
    return geraEventoMDFe(tr, idMdf, EventoMDFe::InclusaoCondutor, RetornaSequenciaEventoCondutor(tr, idMdf, idCondutor), condutor);
}

// Loads the whole manifest although the query uses few fields, so the loader's refusals apply here
// too.
QString GerarConsultaSituacaoMDFe(Transaction& tr, int idMdf)
{
    const QString cnpj = ValidarEmitenteMDFe(tr, empresaDoMDFe(tr, idMdf));
    const DadosMDFe d = CarregarDadosMDFe(tr, idMdf);
    return gravaMDFe(tr, cnpj, d.chave + QStringLiteral("-ped-sit.xml"), MontarConsultaSituacaoMDFe(d));
}

// Returns the sequence recorded in the driver's latest row for this manifest, without adding one:
// a stored 3 gives 3. With no row, a null or a zero, the answer is 1.
int RetornaSequenciaEventoCondutor(Transaction& tr, int idMdf, int idCondutor)
{
    const int seq = scalarOr<int>(tr,
                                  QStringLiteral("select first 1 no_seq_evento from mov_mdf_condutor where id_mdf = :mdf"
                                                 " and id_condutor = :condutor order by id_mdf_condutor desc"),
                                  {{"mdf", idMdf}, {"condutor", idCondutor}}, 0);
    return seq > 0 ? seq : 1;
}

// Closes a manifest from a typed key and protocol, without reading mov_mdf or mov_mdfe. What the
// loader would supply is taken from the key, the chosen city and the system parameters.
QString GerarEncerramentoMDFeAvulso(Transaction& tr, const QString& chave, const QString& protocolo, int idCidade)
{
    const QString k = chave.trimmed();
    // The model follows the state (2), the year and month (4) and the CNPJ (14), so it starts at
    // position 20. The key is typed without the "MDFe" prefix.
    if (!ChaveAcessoValida(k) || k.mid(20, 2) != QLatin1String("58"))
        platform::ui::refuse(QStringLiteral("A chave de acesso do MDF-e deve ter 44 dígitos, o modelo 58 e o dígito verificador"
                                            " correto."));
    const QString p = protocolo.trimmed();
    if (!soDigitosMDFe(p, 15))
        platform::ui::refuse(QStringLiteral("O protocolo de autorização do MDF-e deve ter 15 dígitos."));
    const Rows c = firstRow(tr,
                            QStringLiteral("select tc.cd_municipio, te.cd_estado from tab_cidade tc"
                                           " inner join tab_estado te on (te.sg_estado = tc.sg_estado) where tc.id_cidade = :id"),
                            {{"id", idCidade}});
    if (c.eof() || c[0].asString().trimmed().isEmpty())
        platform::ui::refuse(QStringLiteral("Informe a cidade de encerramento do MDF-e (com o código do IBGE)."));
    // The emitter's CNPJ is digits 7 to 20 of the key. It goes into the event and also chooses the
    // sending folder.
    const QString cnpj = k.mid(6, 14);
    const QString tpAmb = scalarOr<QString>(tr,
                                            QStringLiteral("select tot.cd_opcao_tabela from tab_parametro p inner join tab_opcao_tabela tot"
                                                           " on (tot.id_opcao_tabela = p.id_ambiente_nfe) where p.id_parametro = 1"),
                                            {}, QString())
                              .trimmed();
    if (tpAmb.isEmpty())
        platform::ui::refuse(QStringLiteral("Informe o ambiente da NF-e nos parâmetros do sistema: o MDF-e usa o mesmo."));
    // Taken once and used twice, so the closing date always agrees with the time of the event.
    const QString dhEvento = DataHoraRede();
    EscritorMDFe w(QStringLiteral("eventoMDFe"));
    eventoBaseMDFe(w, k, tpAmb, cnpj, dhEvento, EventoMDFe::Encerramento, 1);
    encerramentoMDFe(w, p, dhEvento, c[1].asString().trimmed(), c[0].asString().trimmed());
    // These two calls close detEvento and infEvento, left open by eventoBaseMDFe.
    w.fecha();
    w.fecha();
    // The prefix is put back for the file name. Unlike the events of stored manifests, this name
    // has no event code or sequence.
    return gravaMDFe(tr, cnpj, QStringLiteral("MDFe") + k + QStringLiteral("-ped-eve.xml"), w.fim());
}

// Checks whether requests can be handed over for a company. A result of true means that the
// sending folder exists and can be written; it does not mean that a monitor is running, since that
// case only warns.
bool IniciarMonitorMDFe(Transaction& tr, int idEmpresa)
{
    if (!MonitorNFeLigado()) {
        platform::ui::messageBox(MensagemMonitorDesligado(QStringLiteral("MDFe")),
                                 platform::ui::Icon::Warning, platform::ui::Ok, QStringLiteral("Atenção"));
        // The request is still written: the transmitter sends it and the
        // answer is applied once a monitor runs again.
    }
    const QString cnpj = ValidarEmitenteMDFe(tr, idEmpresa);
    const QString raiz = RetornaPastaRaizMDFe(tr);
    // With no root configured the path stays empty, and does not become a relative folder named
    // after the CNPJ.
    const QString envio = raiz.isEmpty() ? QString() : RetornaPastaMDFe(1, raiz, cnpj);
    const QFileInfo info(envio);
    if (envio.isEmpty() || !info.isDir() || !info.isWritable()) {
        platform::ui::messageBox(QStringLiteral("A pasta de envio do MDF-e não existe ou não pode ser gravada: ") + envio,
                                 platform::ui::Icon::Warning, platform::ui::Ok, QStringLiteral("Atenção"));
        return false;
    }
    return true;
}

// Prints the authorized manifest from its file in the backup folder and returns the printer's
// result. The file has to be there already; it is not rebuilt from the database.
bool ImprimirMDFe(Transaction& tr, int idMdf)
{
    const Rows r = firstRow(tr,
                            QStringLiteral("select first 1 emp.no_cnpj_cpf, mme.cd_chave_acesso_mdfe from mov_mdf mm"
                                           " inner join mov_mdfe mme on (mme.id_mdf = mm.id_mdf)"
                                           " inner join cad_pessoa emp on (emp.id_pessoa = mm.id_empresa)"
                                           " where mm.id_mdf = :id order by mme.id_mdfe"),
                            {{"id", idMdf}});
    const QString cnpj = r.eof() ? QString() : r[0].asString().trimmed();
    const QString chave = r.eof() ? QString() : r[1].asString().trimmed();
    // The month of the backup is the key's emission month (yymm).
    QString arquivo;
    // The tests come first because RetornaPastaBackupMDFe throws on an invalid CNPJ or month.
    // After the "MDFe" prefix and two state digits, position 6 holds "2405" for May 2024, which
    // becomes the folder "202405".
    if (soDigitosMDFe(cnpj, 14) && chave.size() == 48 && ChaveAcessoValida(chave.mid(4)))
        arquivo = RetornaPastaBackupMDFe(cnpj, QStringLiteral("20") + chave.mid(6, 4)) + chave + QStringLiteral("-procMDFe.xml");
    // An empty path stands for an emitter or key that did not pass the tests above, so both cases
    // end in the same message.
    if (arquivo.isEmpty() || !QFileInfo(arquivo).isFile())
        platform::ui::refuse(QStringLiteral("O arquivo de NFe \"") + arquivo + QStringLiteral(" não foi encontrado.\n")
                                 + QStringLiteral("Não pode imprimir o MDFe."),
                             platform::ui::Icon::Warning, QStringLiteral("Atenção"));
    return impressoraDANFE().imprime({QStringLiteral("ARQUIVO=") + arquivo, QStringLiteral("COPIAS=1"), QStringLiteral("SAIDAERROS=A"),
                                      QStringLiteral("CONFIGURACAO=") + cnpj});
}

}  // namespace exchange
