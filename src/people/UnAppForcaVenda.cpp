/*
 * Sends a person's record to the sales app over HTTP, stores the outcome on that person's row, and
 * marks persons for inclusion in a second system. An update or delete starts by checking that the
 * integration is on. CorpoClienteApp then builds the JSON where there is one to send,
 * ChamaAppForcaVenda sends the request, LeRespostaAppForcaVenda reduces the reply to success,
 * message and id, and GravaOperacaoApp turns that into columns to write. Field reads run on
 * IBTransaction, while app results are written and committed on IBT_Gen. A refusal shows its
 * message and throws SilentAbort, so nothing after it runs.
 */
#include "people/UnAppForcaVenda.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Error.h"
#include "platform/db/Sql.h"
#include "platform/net/Http.h"
#include "shared/MainConnection.h"
#include "shared/UnSegredo.h"
#include "shared/UnShell.h"
#include "shared/UnValoresPessoa.h"
#include "shared/UnWeb.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

using platform::db::Params;
using platform::db::Rows;

namespace people {

namespace {

// Does not return: the box is shown first, then SilentAbort unwinds the whole action. Code after a
// failed check can therefore rely on the checked condition, with no else or return.
[[noreturn]] void recusa(const QString& texto, platform::ui::Icon icone = platform::ui::Icon::Error)
{
    platform::ui::messageBox(texto, icone);
    throw platform::SilentAbort{};
}

// One column of one row, read on the forms' transaction; the key is bound.
QString leCampo(const char* tabela, const char* coluna, const char* chave, int valor)
{
    // Table, column and key names are pasted into the SQL text, so they must be literals from this
    // code, never user input. A row that is not found gives an empty text, and the trim makes a
    // column of blanks empty too, so callers need only isEmpty().
    auto& c = shared::mainConnection();
    return platform::db::scalarOr<QString>(
               c.IBTransaction,
               QStringLiteral("select %1 from %2 where %3 = :id")
                   .arg(QString::fromLatin1(coluna), QString::fromLatin1(tabela), QString::fromLatin1(chave)),
               {{QStringLiteral("id"), valor}}, QString())
        .trimmed();
}

QString campoPessoa(int idPessoa, const char* coluna) { return leCampo("cad_pessoa", coluna, "id_pessoa", idPessoa); }

// An empty or non-numeric column reads as 0, which the RetornaId functions below treat as nothing
// chosen.
int inteiroPessoa(int idPessoa, const char* coluna) { return campoPessoa(idPessoa, coluna).toInt(); }

QString enderecoBase()
{
    // The request paths start with a slash, so those at the end of the base are removed: a base
    // ending in "api//" becomes "api", and adding "/clientes" gives "api/clientes". A blank
    // setting stays empty, which ChamaAppForcaVenda tests for.
    QString base = shared::settingValue(QStringLiteral("AppForcaVendas/EnderecoBase")).trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

QString leToken()
{
    // Read here rather than through leCampo because the trim has to come after deciphering: the
    // stored text goes to decifraSegredo untouched, and only the plain token loses its outer
    // blanks.
    auto& c = shared::mainConnection();
    return shared::decifraSegredo(platform::db::scalarOr<QString>(
                                      c.IBTransaction,
                                      QStringLiteral("select DS_TOKEN_APP_FORCA_VENDA from tab_parametro where id_parametro = 1"),
                                      {}, QString()))
        .trimmed();
}

// One member of a JSON object as written: its name and its value's text.
struct MembroJSON {
    QString nome;
    QByteArray valor;
};

// The members of a JSON object text in their written order (QJsonObject
// sorts them). The text was checked as JSON before; empty when it is not an
// object.
QList<MembroJSON> membrosEmOrdem(const QByteArray& texto)
{
    // A single pass with the index i, shared by the two lambdas. Text that breaks off returns the
    // members read so far. Repeated names are all kept, in their order, where QJsonObject would
    // keep just one.
    QList<MembroJSON> membros;
    qsizetype i = 0;
    const qsizetype n = texto.size();
    auto pulaBrancos = [&] {
        while (i < n && (texto[i] == ' ' || texto[i] == '\t' || texto[i] == '\n' || texto[i] == '\r'))
            ++i;
    };
    // From an opening quote to just past its closing quote.
    auto pulaTexto = [&] {
        // A backslash skips the character after it, so in "a\"b" the middle quote does not end the
        // text. On unfinished text i can stop one past n, which is why the tests around it compare
        // with < and >= and not with equality.
        for (++i; i < n; ++i) {
            if (texto[i] == '\\')
                ++i;
            else if (texto[i] == '"') {
                ++i;
                return;
            }
        }
    };
    // A UTF-8 byte order mark takes three bytes before the opening brace; without the skip the
    // object would look like something else and give no members.
    if (texto.startsWith("\xEF\xBB\xBF"))
        i = 3;
    pulaBrancos();
    if (i >= n || texto[i] != '{')
        return {};
    ++i;
    // Each turn reads one name, its colon and its value, and goes on only after a comma. For "{}"
    // the first turn meets the closing brace instead of a quote and returns an empty list.
    for (;;) {
        pulaBrancos();
        if (i >= n || texto[i] != '"')
            return membros;
        const qsizetype inicioNome = i;
        pulaTexto();
        // The quotes stay on the name so that it can be parsed as a JSON string further down,
        // which resolves its escapes.
        const QByteArray nome = texto.mid(inicioNome, i - inicioNome);
        pulaBrancos();
        if (i >= n || texto[i] != ':')
            return membros;
        ++i;
        pulaBrancos();
        const qsizetype inicioValor = i;
        int profundidade = 0;
        // Finds the end of the value without parsing it, by counting open braces and brackets. In
        // {"a":[1,2],"b":3} the bracket raises the depth to 1, so the comma between 1 and 2 is
        // passed over; after the closing bracket the depth is 0 again and the next comma ends the
        // value as [1,2].
        while (i < n) {
            const char ch = texto[i];
            // Texts are skipped whole, since a comma, brace or bracket inside one must not count
            // as structure.
            if (ch == '"') {
                pulaTexto();
                continue;
            }
            if (ch == '{' || ch == '[')
                ++profundidade;
            else if (ch == '}' || ch == ']') {
                // At depth 0 this bracket closes the enclosing object, not the value, so it is
                // left unread and ends the last member.
                if (profundidade == 0)
                    break;
                --profundidade;
            } else if (ch == ',' && profundidade == 0)
                break;
            ++i;
        }
        // QJsonDocument takes only an array or an object at the top level, so the lone string is
        // wrapped in brackets and taken out as the first element.
        const QJsonArray nomeLido = QJsonDocument::fromJson("[" + nome + "]").array();
        membros.push_back({nomeLido.isEmpty() ? QString() : nomeLido.first().toString(),
                           texto.mid(inicioValor, i - inicioValor).trimmed()});
        if (i >= n || texto[i] != ',')
            return membros;
        ++i;
    }
}

// A member's value as a JSON value (undefined when unreadable).
QJsonValue valorMembro(const QByteArray& valor)
{
    // Wrapped in brackets for the same reason as the names in membrosEmOrdem: a bare 17 or true is
    // not a document. Text that does not parse leaves the array empty and gives Undefined, which
    // is neither null nor false to the callers.
    const QJsonArray a = QJsonDocument::fromJson("[" + valor + "]").array();
    return a.isEmpty() ? QJsonValue(QJsonValue::Undefined) : a.first();
}

// The text of a value: a string as it is, a number in its digits, true or
// false as words, null as nothing, an object or array as written.
QString textoValor(const QByteArray& valor)
{
    const QJsonValue v = valorMembro(valor);
    if (v.isString())
        return v.toString();
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (v.isDouble()) {
        const double d = v.toDouble();
        // A whole number is printed without fraction or exponent, so 17, 17.0 and 1.7e1 all give
        // "17", fit for use as an id. Any other number, such as 2.50, keeps the digits it was
        // written with.
        return d == double(qint64(d)) ? QString::number(qint64(d)) : QString::fromUtf8(valor);
    }
    if (v.isNull())
        return {};
    return QString::fromUtf8(valor);
}

// The first member of that name in any letter case.
const MembroJSON* membroPorNome(const QList<MembroJSON>& membros, QLatin1String nome)
{
    // The result points into the list passed in, so that list must outlive it and stay unchanged;
    // callers keep it in a named local. With repeated names the first one wins.
    for (const MembroJSON& m : membros)
        if (m.nome.compare(nome, Qt::CaseInsensitive) == 0)
            return &m;
    return nullptr;
}

bool valorVerdadeiro(const QByteArray& valor)
{
    // Accepts true and the text "true" in any letter case. Everything else is false, including the
    // number 1, null and a value that does not parse.
    const QJsonValue v = valorMembro(valor);
    return v.isBool() ? v.toBool() : v.isString() && v.toString().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

const QString kErroNaoIdentificadoApp = QStringLiteral("Erro não identificado na API");

// The person's client record: one statement; when several addresses or
// contacts carry a flag, the first row, that of the lowest keys.
const QString kConsultaClienteApp = QStringLiteral(
    "select pe.id_pessoa, pe.no_cnpj_cpf, pe.tp_pessoa, pe.nm_pessoa, pe.nm_pesquisa, pe.no_ie_rg, pe.cd_produtor,"
    " pe.ct_contribuinte_icms, pe.ct_categoria, pe.id_tabela_preco, ven.id_vendedor_app_forca_venda, pe.id_tp_pagto,"
    " ftp.ds_tp_pagto, pe.id_plano_pagto, tpp.nm_plano_pagto, ftf.ds_tp_frete, fsc.ds_st_credito,"
    " end_fat.id_end_pessoa as end_fat_id_end_pessoa, end_fat.no_cep as end_fat_no_cep,"
    " end_fat.nm_logradouro as end_fat_nm_logradouro, end_fat.ds_numero as end_fat_ds_numero,"
    " end_fat.ds_complemento as end_fat_ds_complemento, end_fat.nm_bairro as end_fat_nm_bairro,"
    " tc_fat.nm_cidade as tc_fat_nm_cidade, tc_fat.sg_estado as tc_fat_sg_estado,"
    " end_ent.id_end_pessoa as end_ent_id_end_pessoa, end_ent.no_cep as end_ent_no_cep,"
    " end_ent.nm_logradouro as end_ent_nm_logradouro, end_ent.ds_numero as end_ent_ds_numero,"
    " end_ent.ds_complemento as end_ent_ds_complemento, end_ent.nm_bairro as end_ent_nm_bairro,"
    " tc_ent.nm_cidade as tc_ent_nm_cidade, tc_ent.sg_estado as tc_ent_sg_estado,"
    " ccp_com.id_contato_pessoa as ccp_com_id_contato_pessoa, ccp_com.no_fone as ccp_com_no_fone,"
    " ccp_com.nm_contato as ccp_com_nm_contato, ccp_com.nm_e_mail as ccp_com_nm_e_mail,"
    " ccp_fin.id_contato_pessoa as ccp_fin_id_contato_pessoa, ccp_fin.no_fone as ccp_fin_no_fone,"
    " ccp_fin.nm_contato as ccp_fin_nm_contato, ccp_fin.nm_e_mail as ccp_fin_nm_e_mail"
    " from cad_pessoa pe"
    " left join fix_tp_frete ftf on (ftf.id_tp_frete = pe.id_tp_frete)"
    " left join fix_st_credito fsc on (fsc.id_st_credito = pe.id_st_credito)"
    " left join cad_end_pessoa end_fat on (end_fat.id_pessoa = pe.id_pessoa and end_fat.st_fatura = 'S')"
    " left join tab_cidade tc_fat on (tc_fat.id_cidade = end_fat.id_cidade)"
    " left join cad_end_pessoa end_ent on (end_ent.id_pessoa = pe.id_pessoa and end_ent.st_entrega = 'S')"
    " left join tab_cidade tc_ent on (tc_ent.id_cidade = end_ent.id_cidade)"
    " left join cad_contato_pessoa ccp_com on (ccp_com.id_pessoa = pe.id_pessoa and ccp_com.st_contato_comercial = 'S')"
    " left join cad_contato_pessoa ccp_fin on (ccp_fin.id_pessoa = pe.id_pessoa and ccp_fin.st_contato_cobranca = 'S')"
    " left join fix_tp_pagto ftp on (ftp.id_tp_pagto = pe.id_tp_pagto)"
    " left join tab_plano_pagto tpp on (tpp.id_plano_pagto = pe.id_plano_pagto)"
    " left join cad_pessoa ven on (ven.id_pessoa = pe.id_vendedor)"
    " where pe.id_pessoa = :id"
    " order by end_fat.id_end_pessoa, end_ent.id_end_pessoa, ccp_com.id_contato_pessoa, ccp_fin.id_contato_pessoa");

}  // namespace

QString RetornaSincronizarAppForcaVenda()
{
    // The parameters are read from the row with id 1; a missing row gives an empty text, which
    // counts as not enabled.
    return leCampo("tab_parametro", "ST_SINCRONIZAR_APP_FORCA_VENDA", "id_parametro", 1);
}

void VerificaAppForcaVendaHabilitado()
{
    // Exactly "S" enables the app; empty, "N" or a lower-case "s" refuses. Since recusa throws,
    // callers just call this first and test nothing.
    if (RetornaSincronizarAppForcaVenda() != QLatin1String("S"))
        recusa(QStringLiteral("O APP Força de Vendas precisa estar habilitado"), platform::ui::Icon::Warning);
}

QString RetornaIdVendedorApp(int idVendedor)
{
    // An id of 0 or less answers empty without a query, as in the three lookups that follow.
    // Callers thus see one result for nothing chosen and for a chosen record that has no id in the
    // app yet.
    return idVendedor > 0 ? campoPessoa(idVendedor, "ID_VENDEDOR_APP_FORCA_VENDA") : QString();
}

QString RetornaIdAppTabelaPreco(int idTabela)
{
    return idTabela > 0 ? leCampo("tab_tabela_preco", "ID_APP_FORCA_VENDA", "id_tabela_preco", idTabela) : QString();
}

QString RetornaIdAppFormaPagamento(int idFormaPagamento)
{
    return idFormaPagamento > 0 ? leCampo("fix_tp_pagto", "ID_APP_FORCA_VENDA", "id_tp_pagto", idFormaPagamento)
                                : QString();
}

QString RetornaIdAppPlanoPagamento(int idPlano)
{
    return idPlano > 0 ? leCampo("tab_plano_pagto", "ID_APP_FORCA_VENDA", "id_plano_pagto", idPlano) : QString();
}

void ValidaDadosClienteApp(int idPessoa)
{
    // The checks read the stored row, not what a form has on screen, and the first one that fails
    // ends the action. A person that does not exist has seller 0 and stops here too.
    const int vendedor = inteiroPessoa(idPessoa, "ID_VENDEDOR");
    if (vendedor <= 0)
        recusa(QStringLiteral("Para atualizar o cliente no APP precisa informar o vendedor na aba 2E."));
    // Needs the seller id found above to be positive, otherwise the user would be sent to the
    // seller's own record when no seller was chosen.
    if (RetornaIdVendedorApp(vendedor).isEmpty())
        recusa(QStringLiteral("Para atualizar o cliente no APP precisa informar o ID do vendedor no APP na aba 3B do "
                              "cadastro do Vendedor"));
    // Empty both when the person has no price table and when the table has no app id, hence one
    // message naming both remedies. The payment form and payment plan checks work the same way.
    if (RetornaIdAppTabelaPreco(inteiroPessoa(idPessoa, "ID_TABELA_PRECO")).isEmpty())
        recusa(QStringLiteral("Para atualizar o cliente no APP precisa informar a Tabela de Preços na aba 2E e "
                              "atualizar esta tabela no APP"));
    if (RetornaIdAppFormaPagamento(inteiroPessoa(idPessoa, "ID_TP_PAGTO")).isEmpty())
        recusa(QStringLiteral("Para atualizar o cliente no APP precisa informar a Forma de Pagamento na aba 2E e "
                              "atualizar esta informação no APP"));
    if (RetornaIdAppPlanoPagamento(inteiroPessoa(idPessoa, "ID_PLANO_PAGTO")).isEmpty())
        recusa(QStringLiteral("Para atualizar o cliente no APP precisa informar o Plano de Pagamento na aba 2E e "
                              "atualizar esta informação no APP"));
    if (campoPessoa(idPessoa, "CT_CONTRIBUINTE_ICMS").isEmpty())
        recusa(QStringLiteral("Para atualizar o cliente no APP precisa informar a Opção de Contribuinte do ICMS na "
                              "aba 2B"));
    if (campoPessoa(idPessoa, "CT_CATEGORIA").isEmpty())
        recusa(QStringLiteral("Para atualizar o cliente no APP precisa informar a Opção de Uso dos Produtos na aba 2B"));
}

QString EscapaTextoJSON(const QString& texto)
{
    // Lets Qt do the escaping: the text is written as a one-element array and the outer brackets
    // are cut off. For a"b the array is ["a\"b"] and the result is "a\"b", with its surrounding
    // quotes, ready to be placed after a colon.
    const QByteArray a = QJsonDocument(QJsonArray{texto}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(a.mid(1, a.size() - 2));
}

QString TextoOuNuloJSON(const QString& texto)
{
    // Blank text becomes the bare word null, without quotes. Other text is escaped as it stands,
    // with any outer blanks kept, and goes out as a JSON string even when it holds only digits.
    return texto.trimmed().isEmpty() ? QStringLiteral("null") : EscapaTextoJSON(texto);
}

QString BooleanoJSON(const QString& texto)
{
    // Just "S", in either case and with blanks around it ignored, is true; an empty column gives
    // false, not null.
    return texto.trimmed().compare(QLatin1String("S"), Qt::CaseInsensitive) == 0 ? QStringLiteral("true")
                                                                                  : QStringLiteral("false");
}

RespostaAppForcaVenda LeRespostaAppForcaVenda(const platform::net::HttpResult& h, LeituraRespostaApp leitura,
                                              const QString& textoSucesso)
{
    RespostaAppForcaVenda r;
    // No answer came back at all, so there is no status or body to read and the transport's own
    // error becomes the message.
    if (!h.completed) {
        r.mensagem = h.error;
        return r;
    }
    // Kept for GravaOperacaoApp, which treats 404 apart. It plays no part in r.ok, which depends
    // on the success member of the body alone.
    r.status = h.status;
    QJsonParseError erro{};
    const QJsonDocument doc = QJsonDocument::fromJson(h.body, &erro);
    // A failure always says why: a blank reason reads as the unidentified error.
    const auto motivo = [](const QString& texto) { return texto.trimmed().isEmpty() ? kErroNaoIdentificadoApp : texto; };
    // A reply that is not a JSON object, such as an HTML error page, is shown by its first 100
    // characters. UTF-8 needs at most three bytes for each QString unit, so 400 bytes always cover
    // them, and a character split by the byte cut falls beyond the 100 kept.
    if (erro.error != QJsonParseError::NoError || !doc.isObject()) {
        r.mensagem = motivo(QString::fromUtf8(h.body.left(400)).left(100));
        return r;
    }
    const QList<MembroJSON> membros = membrosEmOrdem(h.body);
    // Here the order of the members decides: the first must be "success" and the second is the
    // reason, whatever its name. {"success":false,"error":"x"} gives "x", while
    // {"error":"x","success":true} is a failure because another member comes first. This is why
    // the members are read in written order.
    if (leitura == LeituraRespostaApp::PorPosicao) {
        r.ok = !membros.isEmpty() && membros.first().nome.compare(QLatin1String("success"), Qt::CaseInsensitive) == 0
               && valorVerdadeiro(membros.first().valor);
        r.mensagem = r.ok ? textoSucesso : membros.size() < 2 ? kErroNaoIdentificadoApp : motivo(textoValor(membros.at(1).valor));
        return r;
    }
    // By name the members may come in any order, and a reply without "success" is a failure.
    const MembroJSON* sucesso = membroPorNome(membros, QLatin1String("success"));
    r.ok = sucesso && valorVerdadeiro(sucesso->valor);
    if (r.ok) {
        r.mensagem = textoSucesso;
        // The id the app gave the record sits one level down: {"success":true,"data":{"id":17}}
        // sets idDados to "17". When "data" is missing or is not an object, idDados is left as it
        // was and the reply is still a success.
        if (const MembroJSON* dados = membroPorNome(membros, QLatin1String("data"))) {
            const QList<MembroJSON> membrosDados = membrosEmOrdem(dados->valor);
            if (const MembroJSON* id = membroPorNome(membrosDados, QLatin1String("id")))
                r.idDados = textoValor(id->valor).trimmed();
        }
    } else {
        const MembroJSON* m = membroPorNome(membros, QLatin1String("message"));
        r.mensagem = m ? motivo(textoValor(m->valor)) : kErroNaoIdentificadoApp;
    }
    return r;
}

RespostaAppForcaVenda ChamaAppForcaVenda(const QString& metodo, const QString& caminho, const QByteArray& corpo,
                                         LeituraRespostaApp leitura, const QString& textoSucesso, const QString& tipoConteudo)
{
    // A disabled app stops the action by throwing. A missing address or token instead comes back
    // as a reply holding a message, before any request is sent, so the caller stores it on the
    // record like an answer from the app.
    VerificaAppForcaVendaHabilitado();
    RespostaAppForcaVenda r;
    const QString base = enderecoBase();
    if (base.isEmpty()) {
        r.mensagem = QStringLiteral("Endereço do APP Força de Vendas não configurado");
        return r;
    }
    const QString token = leToken();
    if (token.isEmpty()) {
        r.mensagem = QStringLiteral("Token do APP Força de Vendas não informado");
        return r;
    }
    // The address rule of httpRequest keeps the token off anything but
    // https (or the local test server); a token with a line break is refused there.
    const platform::net::HttpResult h = platform::net::httpRequest(
        metodo, base + caminho, corpo, tipoConteudo,
        {QByteArray("Accept: application/json"), QByteArray("Authorization: Bearer ") + token.toUtf8()},
        shared::webOptions());
    return LeRespostaAppForcaVenda(h, leitura, textoSucesso);
}

QString CaminhoAppForcaVenda(const QString& recurso, const QString& idApp)
{
    // The id is percent-encoded so that it stays a single path segment: "a/b" under "/clientes"
    // becomes "/clientes/a%2Fb". The resource is used as given and must bring its own leading
    // slash.
    return recurso + QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(idApp));
}

void GravaResultadoApp(const ResultadoApp& r)
{
    // Table and column names come from the ResultadoApp and go straight into the SQL, so they must
    // be constants of the program; values are bound. Each optional part below adds its piece of
    // SQL and its parameter together, and the two must stay in step.
    QString sql = QStringLiteral("update %1 set %2 = :retorno, %3 = :mensagem")
                      .arg(QLatin1String(r.tabela), QLatin1String(r.colunaRetorno), QLatin1String(r.colunaMensagem));
    // The flag is stored as the words "True" and "False". The message is cut to 100 characters
    // before it is trimmed, so the stored text may be shorter but never longer.
    Params p{{QStringLiteral("retorno"), r.ok ? QStringLiteral("True") : QStringLiteral("False")},
             {QStringLiteral("mensagem"), r.mensagem.left(100).trimmed()}};
    // A situation of 0 or less means that the caller has none to record, and the column keeps its
    // value.
    if (r.situacao > 0) {
        sql += QStringLiteral(", ST_SITUACAO_APP = :situacao");
        p.emplace_back(QStringLiteral("situacao"), QString::number(r.situacao));
    }
    // Three cases: no value leaves the id column out of the update, an empty QVariant is bound as
    // it is, and a text is cut to 50 characters. Testing the type keeps the empty one from being
    // turned into a text.
    if (r.idApp) {
        sql += QStringLiteral(", ID_APP_FORCA_VENDA = :idapp");
        const QVariant& v = *r.idApp;
        p.emplace_back(QStringLiteral("idapp"), v.typeId() == QMetaType::QString ? QVariant(v.toString().left(50)) : v);
    }
    if (r.colunaExtra) {
        sql += QStringLiteral(", %1 = :extra").arg(QLatin1String(r.colunaExtra));
        p.emplace_back(QStringLiteral("extra"), r.valorExtra);
    }
    sql += QStringLiteral(" where %1 = :id").arg(QLatin1String(r.chave));
    p.emplace_back(QStringLiteral("id"), r.id);
    // Written on IBT_Gen, apart from the transaction the forms read on, so this commit does not
    // end theirs.
    auto& c = shared::mainConnection();
    // Once more when the write fails; after a call the app accepted, the
    // user learns that the app holds the record before the action stops.
    for (int tentativa = 1;; ++tentativa) {
        try {
            platform::db::exec(c.IBT_Gen, sql, p);
            c.IBT_Gen.commitWork();
            return;
        } catch (const platform::db::DatabaseError& e) {
            // Both the update and the commit are inside the try, so a failure in either repeats
            // the pair once. Other kinds of exception leave at once.
            if (tentativa < 2)
                continue;
            // When the app had not accepted the call there is nothing further to tell, and the
            // database error goes on to the caller.
            if (!r.ok)
                throw;
            QString texto = QStringLiteral("O APP Força de Vendas concluiu a operação, mas o resultado não pôde ser gravado "
                                           "neste registro.");
            // The id is shown because it did not reach the row: the message is where the user can
            // still find it.
            if (r.idApp && r.idApp->isValid() && !r.idApp->toString().isEmpty())
                texto += QStringLiteral("\nID no APP: ") + r.idApp->toString();
            recusa(texto + QStringLiteral("\n\n") + e.message());
        }
    }
}

QString TextoSucessoApp(OperacaoApp operacao)
{
    // The text ends up as the message stored on the record, through the reply's mensagem.
    switch (operacao) {
    case OperacaoApp::Inclusao: return QStringLiteral("Incluído com sucesso");
    case OperacaoApp::Alteracao: return QStringLiteral("Atualizado com sucesso");
    case OperacaoApp::Exclusao: break;
    }
    return QStringLiteral("Registro apagado com sucesso");
}

void GravaOperacaoApp(const char* tabela, const char* chave, int id, OperacaoApp operacao, const RespostaAppForcaVenda& r,
                      const QString& idAppPassado)
{
    ResultadoApp g(tabela, chave, id, r.ok, r.mensagem);
    // 404 counts only together with a failure; a reply that reports success is handled as one
    // whatever its status.
    const bool naoEstaNoApp = !r.ok && r.status == 404;
    switch (operacao) {
    case OperacaoApp::Inclusao:
        // An insert takes its id from the reply, there being none before it; the id passed in is
        // not used in this case.
        g.situacao = r.ok ? APP_INCLUIDO : APP_FALHA_INCLUSAO;
        g.idApp = QVariant(r.ok ? r.idDados : QString(QLatin1String("")));
        break;
    case OperacaoApp::Alteracao:
        // On success the reply's id replaces the old one, and when the reply brings none the id
        // the call was made with is written back. A failure other than 404 also keeps that id, so
        // the next attempt is again an update.
        g.situacao = r.ok ? APP_ALTERADO : APP_FALHA_ALTERACAO;
        // A record the app no longer holds (404) is out of it: its next
        // publication inserts it again instead of failing every update.
        g.idApp = naoEstaNoApp ? QVariant() : QVariant(r.ok && !r.idDados.isEmpty() ? r.idDados : idAppPassado);
        break;
    case OperacaoApp::Exclusao:
        // After a refused delete g.idApp is not assigned, and GravaResultadoApp then leaves the id
        // column out of its update.
        g.situacao = r.ok ? APP_EXCLUIDO : APP_FALHA_EXCLUSAO;
        // A delete the app refused for its own reasons keeps the id: the
        // record is still there, and "Excluir no APP" can send it again;
        // one it no longer holds (404) leaves the record out of the app.
        if (r.ok || naoEstaNoApp)
            g.idApp = QVariant();
        break;
    }
    GravaResultadoApp(g);
}

QByteArray CorpoClienteApp(int idPessoa, bool inclusao)
{
    const Rows q = platform::db::firstRow(shared::mainConnection().IBTransaction, kConsultaClienteApp,
                                          {{QStringLiteral("id"), idPessoa}});
    // An empty result means that the person does not exist. A body that was built always has at
    // least its braces, so the caller can tell the two apart.
    if (q.eof())
        return {};
    // Gives null columns as empty text, and the valor lambda below turns blank text into JSON
    // null; left joins without a match therefore go out as null.
    auto texto = [&q](const char* coluna) { return q[coluna].isNull() ? QString() : q[coluna].asString(); };
    auto valor = [&](const char* coluna) { return TextoOuNuloJSON(texto(coluna)); };
    const bool juridica = texto("TP_PESSOA").trimmed().compare(QLatin1String("J"), Qt::CaseInsensitive) == 0;
    // The delivery address is sent only when it is another row than the billing one. Billing 10
    // and delivery 10 give nulls, billing 10 and delivery 12 send row 12, and a delivery address
    // without a billing one is sent too. The null tests come first so that a missing key is never
    // compared as a number.
    const bool entregaSeparada = !q["END_ENT_ID_END_PESSOA"].isNull()
                                 && (q["END_FAT_ID_END_PESSOA"].isNull()
                                     || q["END_ENT_ID_END_PESSOA"].asInteger() != q["END_FAT_ID_END_PESSOA"].asInteger());
    // The same rule for the billing contact: when the commercial contact is also the billing one,
    // the financial fields go out as null instead of repeating it.
    const bool cobrancaSeparada = !q["CCP_FIN_ID_CONTATO_PESSOA"].isNull()
                                  && (q["CCP_COM_ID_CONTATO_PESSOA"].isNull()
                                      || q["CCP_FIN_ID_CONTATO_PESSOA"].asInteger() != q["CCP_COM_ID_CONTATO_PESSOA"].asInteger());
    auto entrega = [&](const char* coluna) { return entregaSeparada ? valor(coluna) : QStringLiteral("null"); };
    auto cobranca = [&](const char* coluna) { return cobrancaSeparada ? valor(coluna) : QStringLiteral("null"); };
    const QString credito = texto("DS_ST_CREDITO");
    // The stored credit situation wins; the fixed text is used when it is blank. This is the only
    // place where inclusao changes the body, through the spelling of that fixed text.
    const QString situacaoFinanceira =
        !credito.trimmed().isEmpty() ? EscapaTextoJSON(credito)
                                     : EscapaTextoJSON(inclusao ? QStringLiteral("Em análise") : QStringLiteral("Em Análise"));
    const QString categoria = texto("CT_CATEGORIA").trimmed();
    // The three known letters go out as words, "R" as "Revenda" for example. Another value is sent
    // as stored, and a blank one as null.
    const QString uso = categoria == QLatin1String("R")   ? EscapaTextoJSON(QStringLiteral("Revenda"))
                        : categoria == QLatin1String("I") ? EscapaTextoJSON(QStringLiteral("Industrialização"))
                        : categoria == QLatin1String("C") ? EscapaTextoJSON(QStringLiteral("Consumo Final"))
                                                          : valor("CT_CATEGORIA");
    // A null price table becomes 0, for which RetornaIdAppTabelaPreco answers empty, so tabela_id
    // goes out as null.
    const int tabela = q["ID_TABELA_PRECO"].isNull() ? 0 : q["ID_TABELA_PRECO"].asInteger();
    // Each value is already finished JSON: a quoted text, null, true or false. A new entry must
    // pass through valor, TextoOuNuloJSON or a similar helper, because the loop below escapes
    // nothing. One of cnpj and cpf is always null, as both are fed by the same column.
    const std::pair<const char*, QString> membros[] = {
        {"razao_social", valor("NM_PESSOA")},
        {"nome_fantasia", valor("NM_PESQUISA")},
        {"cnpj", juridica ? valor("NO_CNPJ_CPF") : QStringLiteral("null")},
        {"cpf", juridica ? QStringLiteral("null") : valor("NO_CNPJ_CPF")},
        {"inscricao_estadual", juridica ? valor("NO_IE_RG") : valor("CD_PRODUTOR")},
        {"responsavel", valor("CCP_COM_NM_CONTATO")},
        {"contato_responsavel", valor("CCP_COM_NO_FONE")},
        {"email", valor("CCP_COM_NM_E_MAIL")},
        {"whatsapp", valor("CCP_COM_NO_FONE")},
        {"nome_financeiro", cobranca("CCP_FIN_NM_CONTATO")},
        {"email_financeiro", cobranca("CCP_FIN_NM_E_MAIL")},
        {"whats_financeiro", cobranca("CCP_FIN_NO_FONE")},
        {"rua", valor("END_FAT_NM_LOGRADOURO")},
        {"numero", valor("END_FAT_DS_NUMERO")},
        {"complemento", valor("END_FAT_DS_COMPLEMENTO")},
        {"bairro", valor("END_FAT_NM_BAIRRO")},
        {"cidade", valor("TC_FAT_NM_CIDADE")},
        {"uf", valor("TC_FAT_SG_ESTADO")},
        {"cep", valor("END_FAT_NO_CEP")},
        {"rua_entrega", entrega("END_ENT_NM_LOGRADOURO")},
        {"numero_entrega", entrega("END_ENT_DS_NUMERO")},
        {"complemento_entrega", entrega("END_ENT_DS_COMPLEMENTO")},
        {"bairro_entrega", entrega("END_ENT_NM_BAIRRO")},
        {"cidade_entrega", entrega("TC_ENT_NM_CIDADE")},
        {"uf_entrega", entrega("TC_ENT_SG_ESTADO")},
        {"cep_entrega", entrega("END_ENT_NO_CEP")},
        {"situacao_financeira", situacaoFinanceira},
        {"obs_tipo_frete", valor("DS_TP_FRETE")},
        {"uso_produtos", uso},
        {"calcular_icms", BooleanoJSON(texto("CT_CONTRIBUINTE_ICMS"))},
        {"tabela_id", TextoOuNuloJSON(RetornaIdAppTabelaPreco(tabela))},
        {"vendedor_id", valor("ID_VENDEDOR_APP_FORCA_VENDA")},
        {"obs_meio_pagamento", valor("DS_TP_PAGTO")},
        {"obs_plano_pagamento", valor("NM_PLANO_PAGTO")},
    };
    QString json;
    // The first member opens the object and the later ones start with a comma, giving
    // {"razao_social":"A","nome_fantasia":null and so on until the closing brace is added. The
    // names are written unescaped, so they must hold no quotes or backslashes.
    for (const auto& [nome, v] : membros)
        json += (json.isEmpty() ? QStringLiteral("{\"") : QStringLiteral(",\"")) + QLatin1String(nome) + QStringLiteral("\":") + v;
    return (json + QLatin1Char('}')).toUtf8();
}

namespace {

const QString kPessoaNaoEncontradaApp = QStringLiteral("Pessoa não encontrada");

// Three results: "OK" when the app accepted, empty when it did not and the reason is on the
// person's row, and a text when the person does not exist, in which case nothing is sent or
// written.
QString enviaClienteApp(int idPessoa, OperacaoApp operacao, const QString& idApp)
{
    const bool inclusao = operacao == OperacaoApp::Inclusao;
    const QByteArray corpo = CorpoClienteApp(idPessoa, inclusao);
    if (corpo.isEmpty())
        return kPessoaNaoEncontradaApp;
    // An insert posts to the collection, as there is no id yet; an update puts to the path of the
    // record's own id. The reply is read by name because the new id has to be found inside "data".
    const RespostaAppForcaVenda r =
        ChamaAppForcaVenda(inclusao ? QStringLiteral("POST") : QStringLiteral("PUT"),
                           inclusao ? QStringLiteral("/clientes") : CaminhoAppForcaVenda(QStringLiteral("/clientes"), idApp),
                           corpo, LeituraRespostaApp::PorNome, TextoSucessoApp(operacao));
    // Stored before the result is returned. If the write fails for good this throws, so "OK" also
    // means that the row holds the outcome.
    GravaOperacaoApp("CAD_PESSOA", "ID_PESSOA", idPessoa, operacao, r, idApp);
    return r.ok ? QStringLiteral("OK") : QString();
}

}  // namespace

QString IncluiClienteAppForcaVenda(int idPessoa) { return enviaClienteApp(idPessoa, OperacaoApp::Inclusao, {}); }

QString AlteraClienteAppForcaVenda(int idPessoa, const QString& idApp)
{
    return enviaClienteApp(idPessoa, OperacaoApp::Alteracao, idApp);
}

QString ExcluiClienteAppForcaVenda(int idPessoa, const QString& idApp)
{
    // A delete sends no body and its reply is read by position, so idDados is not filled;
    // GravaOperacaoApp does not use it for this operation.
    const RespostaAppForcaVenda r = ChamaAppForcaVenda(QStringLiteral("DELETE"), CaminhoAppForcaVenda(QStringLiteral("/clientes"), idApp),
                                                       {}, LeituraRespostaApp::PorPosicao, TextoSucessoApp(OperacaoApp::Exclusao));
    GravaOperacaoApp("CAD_PESSOA", "ID_PESSOA", idPessoa, OperacaoApp::Exclusao, r, idApp);
    return r.ok ? QStringLiteral("OK") : QString();
}

void AtualizaPessoaApp(int idPessoa)
{
    // Checked before the person's data, so that with the app switched off the user is not asked to
    // complete fields first. ChamaAppForcaVenda checks it again for callers that come in by
    // another way.
    VerificaAppForcaVendaHabilitado();
    ValidaDadosClienteApp(idPessoa);
    // Having an app id is what chooses between update and insert. Once a 404 has cleared the id,
    // the next run takes the insert path. The returned texts are not used here, since the outcome
    // is on the row.
    const QString idApp = campoPessoa(idPessoa, "ID_APP_FORCA_VENDA");
    if (!idApp.isEmpty())
        AlteraClienteAppForcaVenda(idPessoa, idApp);
    else
        IncluiClienteAppForcaVenda(idPessoa);
}

void ExcluiPessoaApp(int idPessoa)
{
    VerificaAppForcaVendaHabilitado();
    // An empty situation means that no app operation was ever recorded for this person, and "4"
    // that the delete was already done; both refuse before any request.
    const QString situacao = campoPessoa(idPessoa, "ST_SITUACAO_APP");
    if (situacao.isEmpty())
        recusa(QStringLiteral("Este registro não foi cadastrado no APP"));
    if (situacao == QLatin1String("4"))
        recusa(QStringLiteral("Este registro já foi excluído no APP"));
    // A person may have a situation but no id in the app. There is then no path to address, and
    // nothing is sent.
    const QString idApp = campoPessoa(idPessoa, "ID_APP_FORCA_VENDA");
    if (!idApp.isEmpty())
        ExcluiClienteAppForcaVenda(idPessoa, idApp);
}

void IncluiClienteAuvo(int idPessoa)
{
    if (idPessoa <= 0)
        return;
    // This column holds the progress: empty when never requested, "0" while waiting, a positive
    // code once included, and "-1" when inclusion failed. Only empty and "-1" get past the tests
    // below, so a failed person can be requested again.
    const QString codigo = campoPessoa(idPessoa, "CD_INTERNO_AUVO");
    if (!codigo.isEmpty() && codigo.toInt() > 0)
        recusa(QStringLiteral("Este cliente já foi incluído no Sistema Auvo. Clique no botão para consultar."),
               platform::ui::Icon::Warning);
    if (codigo == QLatin1String("0"))
        recusa(QStringLiteral("Este cliente já está sendo incluído no Sistema Auvo. Aguarde alguns instantes e clique "
                              "no botão para consultar."),
               platform::ui::Icon::Warning);
    // Any value outside those states, "-2" or a text for example, ends quietly without touching
    // the row.
    if (!codigo.isEmpty() && codigo != QLatin1String("-1"))
        return;
    // A latitude of exactly 0.0 is taken as not informed. The test comes before the update so that
    // a person without coordinates is never marked as waiting.
    if (RetornaLatitudeEnderecoPessoa(idPessoa, 2) == 0.0)  // a coordinate, read by a shared routine as double
        recusa(QStringLiteral("Para fazer a inclusão no Sistema Auvo é necessário que sejam informadas as coordenadas "
                              "GPS (latitude e Longitude) do endereço de entrega."));
    // No request is sent here; setting the column to 0 marks the person as waiting. The commit is
    // on IBTransaction, the one the reads use, so it also commits whatever else is pending there.
    auto& c = shared::mainConnection();
    platform::db::exec(c.IBTransaction, QStringLiteral("update cad_pessoa set CD_INTERNO_AUVO = 0 where id_pessoa = :id"),
                       {{QStringLiteral("id"), idPessoa}});
    c.IBTransaction.commitWork();
    // recusa serves here to give good news, and it still throws: after a successful request this
    // function does not return normally. The commit must therefore come before it.
    recusa(QStringLiteral("Este cliente será incluído automaticamente no Sistema Auvo. Aguarde alguns instantes e "
                          "clique no botão para consultar."),
           platform::ui::Icon::Warning);
}

QString EnderecoClienteAuvo(const QString& codigo)
{
    // Empty when the configured site does not pass LinkWebValido, which the caller reports as not
    // configured. A missing final slash is added, so a site ending in "app" and the code "123"
    // give "app/gerenciarClientes/cliente/123".
    QString site = shared::settingValue(QStringLiteral("AtendimentoExterno/Site")).trimmed();
    if (!LinkWebValido(site))
        return {};
    if (!site.endsWith(QLatin1Char('/')))
        site += QLatin1Char('/');
    // Passing the code through a number leaves nothing but digits and a possible sign in the
    // address; a text that is not a number becomes 0.
    return site + QStringLiteral("gerenciarClientes/cliente/") + QString::number(codigo.toLongLong());
}

void ConsultaClienteAuvo(int idPessoa)
{
    if (idPessoa <= 0)
        return;
    const QString codigo = campoPessoa(idPessoa, "CD_INTERNO_AUVO");
    // The states "-1", "0" and empty each have their own message and end here, so just a real code
    // is left to build the address from. For "-1" the reason is read from DS_RETORNO_AUVO on the
    // same row.
    if (codigo == QLatin1String("-1"))
        recusa(QStringLiteral("Este cliente não foi incluído no Sistema Auvo.") + QLatin1Char('\n')
               + QStringLiteral("Motivo: ") + QLatin1Char('\n') + campoPessoa(idPessoa, "DS_RETORNO_AUVO"));
    if (codigo == QLatin1String("0"))
        recusa(QStringLiteral("Este cliente já está sendo incluído no Sistema Auvo. Aguarde alguns instantes e clique "
                              "novamente no botão para consultar."),
               platform::ui::Icon::Warning);
    if (codigo.isEmpty())
        recusa(QStringLiteral("Este cliente ainda não foi incluído no Sistema Auvo. Clique no botão para incluir."),
               platform::ui::Icon::Warning);
    const QString endereco = EnderecoClienteAuvo(codigo);
    if (endereco.isEmpty())
        recusa(QStringLiteral("Não foi informado o endereço do Sistema Auvo nas configurações"),
               platform::ui::Icon::Warning);
    shared::openDesktopUrl(QUrl(endereco));
}

}  // namespace people
