/*
 * Looks up postal codes on a web service and writes the result into an address record, searches
 * the codes of a street, counts a person's contacts and addresses, and deletes an address after
 * moving open documents off it. A lookup goes through pedeServico and leJson to ConsultaCEP, whose
 * result LocalizaCEPEndereco writes to the dataset, taking a missing municipality code from a
 * BancoMunicipios when one is passed. That class holds its own connection, and its queries return
 * nothing until conecta has succeeded. Both kinds of request share one timeout. The delete and the
 * counts run on the main connection's IBTransaction.
 */
#include "people/UnEnderecoPessoa.h"

#include "people/UnEstadosCidades.h"
#include "platform/core/Messages.h"
#include "platform/db/Error.h"
#include "platform/db/Sql.h"
#include "platform/net/Http.h"
#include "shared/MainConnection.h"
#include "shared/UnCampoFixo.h"
#include "shared/UnValoresPessoa.h"
#include "shared/UnLugarConfiguracao.h"
#include "shared/UnWeb.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <algorithm>
#include <optional>

using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Rows;

namespace people {

namespace {

// Returns a reference to one value kept for the whole process, so setPostalCodeTimeout changes it
// for each later request.
int& tempoLimite()
{
    static int segundos = 60;
    return segundos;
}

// One text for several failures: no usable answer, an answer of the wrong JSON shape, and a row or
// object with a key missing.
const QString kSemRetorno =
    QStringLiteral("A pesquisa do CEP não teve um retorno. Aguarde alguns segundos e tente novamente.");

QString enderecoBaseServico() { return shared::settingValue(QStringLiteral("ViaCEP/EnderecoBase")).trimmed(); }

// GET of a path of the service; the body when the answer was 2xx.
std::optional<QByteArray> pedeServico(const QString& caminho)
{
    // An unset base address, an incomplete request and a status outside 200 to 299 all give
    // nullopt, so callers cannot tell them apart; they check ServicoCEPConfigurado first to give
    // the unset case its own message.
    QString base = enderecoBaseServico();
    if (base.isEmpty())
        return std::nullopt;
    // Each path passed in starts with a slash, so all trailing ones are cut from the base: a base
    // ending in "/api//" is used as "/api".
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    platform::net::HttpOptions opcoes = shared::webOptions();
    opcoes.timeoutSeconds = tempoLimite();
    const platform::net::HttpResult r = platform::net::httpGet(base + caminho, opcoes);
    if (!r.completed || r.status < 200 || r.status > 299)
        return std::nullopt;
    return r.body;
}

// The answer cleaned as the service's answers are read, then parsed.
QJsonDocument leJson(const QByteArray& corpo)
{
    // Spaces go first, while a no-break space is still recognised as one. With the order reversed,
    // ReduzParaASCII would turn it into "?" between two tokens and the parse would fail. Names
    // lose their accents here: "São Paulo" is read as "Sao Paulo".
    const QString limpo = ReduzParaASCII(RemoveEspacosForaDeAspas(QString::fromUtf8(corpo)));
    QJsonParseError erro{};
    QJsonDocument doc = QJsonDocument::fromJson(limpo.toLatin1(), &erro);
    // A parse error gives a null document, which is neither an object nor an array; callers test
    // for the shape they need.
    if (erro.error != QJsonParseError::NoError)
        return {};
    return doc;
}

// The text of a member (numbers and booleans as their text); nullopt when
// the member is missing.
std::optional<QString> membro(const QJsonObject& o, const char* nome)
{
    // A member that is present but empty gives an empty string, not nullopt. ConsultaCEP relies on
    // the difference: a missing key is a bad answer, an empty one is not.
    const auto it = o.constFind(QLatin1String(nome));
    if (it == o.constEnd())
        return std::nullopt;
    return it->toVariant().toString();
}

}  // namespace

bool ServicoCEPConfigurado() { return !enderecoBaseServico().isEmpty(); }

QString AvisoCEPNaoConfigurado()
{
    return QStringLiteral("A consulta do CEP não está configurada neste computador: informe o endereço do serviço de "
                          "CEP ")
           + shared::lugarConfiguracao(QStringLiteral("ViaCEP/EnderecoBase")) + QLatin1Char('.');
}

// Zero or a negative number restores the 60 seconds.
void setPostalCodeTimeout(int seconds) { tempoLimite() = seconds > 0 ? seconds : 60; }

// --- Municipalities database ---------------------------------------------------

namespace {

// "servidor:caminho" (or "servidor/porta:caminho") names a database on a
// server; a local path has no colon past a drive letter.
bool bancoNoServidor(const QString& banco)
{
    // The position of the first colon decides: in "C:\dados\m.fdb" it is 1, a drive letter, so the
    // path is local; in "srv:/dados/m.fdb" it is 3, so a server is named. With no colon the index
    // is -1, also local.
    const int doisPontos = int(banco.indexOf(QLatin1Char(':')));
    return doisPontos > 1 && !banco.startsWith(QLatin1Char('/'));
}

}  // namespace

BancoMunicipios::BancoMunicipios() = default;

BancoMunicipios::~BancoMunicipios()
{
    // db_ stays null unless conecta succeeded.
    if (db_)
        db_->disconnect();
}

bool BancoMunicipios::conectado() const { return db_ && db_->connected(); }

bool BancoMunicipios::conecta()
{
    if (conectado())
        return true;
    // One attempt per object: after a failure, later calls return false without a message, even if
    // the settings have changed since. A new object is needed to try again.
    if (tentou_)
        return false;
    // Set before any check, so that an unset database or a refused user also counts as the one
    // attempt and its message is not repeated at each lookup.
    tentou_ = true;
    const QString banco = shared::settingValue(QStringLiteral("MunicipiosIBGE/Banco")).trimmed();
    if (banco.isEmpty()) {
        platform::ui::showInfo(QStringLiteral("O banco de municípios do IBGE não está configurado: o código do "
                                              "município não será consultado nele."));
        return false;
    }
    const QString usuario = shared::settingValue(QStringLiteral("MunicipiosIBGE/Usuario")).trimmed();
    // The embedded engine checks no password and its administrator is the
    // usual account there; a server is reached only as the user named,
    // never as its administrator.
    const bool noServidor = bancoNoServidor(banco);
    // This must stay ahead of the options below, where a blank user becomes SYSDBA: returning here
    // keeps that default for local files.
    if (noServidor && (usuario.isEmpty() || usuario.compare(QLatin1String("SYSDBA"), Qt::CaseInsensitive) == 0)) {
        platform::ui::showWarning(QStringLiteral("O banco de municípios do IBGE está em um servidor: informe na configuração "
                                                 "MunicipiosIBGE/Usuario o usuário do Firebird criado para o sistema (o "
                                                 "administrador SYSDBA não é usado). O código do município não será consultado "
                                                 "nele."));
        return false;
    }
    // The connection stays in a local pointer until it is open, so a failed attempt leaves db_
    // null and conectado() false.
    auto db = std::make_unique<platform::db::Database>();
    db->setDatabaseName(banco);
    platform::db::ConnectOptions opcoes;
    opcoes.user = usuario.isEmpty() ? QStringLiteral("SYSDBA") : usuario;
    opcoes.password = shared::settingValue(QStringLiteral("MunicipiosIBGE/Senha"));
    opcoes.sqlDialect = 1;
    db->setOptions(opcoes);
    // A database error ends here as a warning and false; the lookup can go on without the
    // municipality code.
    try {
        db->connect();
    } catch (const platform::db::DatabaseError& e) {
        platform::ui::showWarning(QStringLiteral("Não foi possível conectar ao banco de municípios do IBGE: ")
                                  + e.message());
        return false;
    }
    // The transaction is given the raw pointer before the move. Moving the unique_ptr changes the
    // owner, not the object's address, so that pointer stays valid.
    ts_ = std::make_unique<platform::db::Transaction>(db.get(), platform::db::Transaction::EndAction::CommitRetaining);
    db_ = std::move(db);
    return true;
}

QString BancoMunicipios::codigoMunicipio(const QString& cidade, const QString& uf)
{
    // Without a connection both db_ and ts_ may be null, so the dereference below depends on this
    // test.
    if (!conectado())
        return {};
    return RetornaIdMunicipio(cidade, uf, *db_, ts_.get()).left(8);
}

QString BancoMunicipios::codigoPorNome(const QString& nome, const QString& uf)
{
    if (!conectado())
        return {};
    // Only the stored name is put in upper case. The caller must pass nome already in upper case,
    // since "Santos" would never match "SANTOS".
    return platform::db::scalarOr<QString>(*ts_,
                                           QStringLiteral("select first 1 id_municipio from tab_municipio"
                                                          " where upper(nm_cidade) = :nome and sg_estado = :uf"),
                                           {{QStringLiteral("nome"), nome}, {QStringLiteral("uf"), uf}}, QString());
}

std::vector<std::array<QString, 3>> BancoMunicipios::municipios(const QString& uf)
{
    std::vector<std::array<QString, 3>> r;
    if (!conectado())
        return r;
    // The constant condition lets the state filter be added with a plain "and", or left out for
    // all states.
    QString sql = QStringLiteral("select id_municipio, nm_cidade, sg_estado from tab_municipio where 1 = 1");
    platform::db::Params ps;
    if (!uf.trimmed().isEmpty()) {
        sql += QStringLiteral(" and sg_estado = :uf");
        ps.push_back({QStringLiteral("uf"), uf.trimmed()});
    }
    // The code is trimmed, while name and state come as stored, with any padding they carry.
    for (platform::db::Rows q = platform::db::stream(*ts_, sql + QStringLiteral(" order by sg_estado, nm_cidade"), ps); !q.eof(); q.next())
        r.push_back({q[0].asString().trimmed(), q[1].asString(), q[2].asString()});
    return r;
}

bool BancoMunicipios::arquivoAusente()
{
    const QString banco = shared::settingValue(QStringLiteral("MunicipiosIBGE/Banco")).trimmed();
    if (banco.isEmpty())
        return true;
    // A file on a server only the connection can check.
    if (bancoNoServidor(banco))
        return false;
    // A directory with that name counts as absent too.
    return !QFileInfo(banco).isFile();
}

// --- Text of the answers -------------------------------------------------------

QString RemoveEspacosForaDeAspas(const QString& texto)
{
    QString r;
    r.reserve(texto.size());
    bool dentro = false;
    // The flag flips on the quote itself, which is kept because it is not white space. So {"a" :
    // "b c"} becomes {"a":"b c"}.
    for (const QChar c : texto) {
        if (c == QLatin1Char('"'))
            dentro = !dentro;
        if (!dentro && (c.isSpace() || c == QChar(0x85) || c == QChar(0xA0)))
            continue;
        r += c;
    }
    return r;
}

QString ReduzParaASCII(const QString& texto)
{
    QString r;
    r.reserve(texto.size());
    for (const QChar c : texto) {
        if (c.unicode() < 128) {
            r += c;
            continue;
        }
        // A Latin letter with marks decomposes into its base letter first.
        const QString d = c.decomposition();
        if (!d.isEmpty() && d.at(0).unicode() < 128 && d.at(0).isLetter())
            r += d.at(0);
        else
            r += QLatin1Char('?');
    }
    return r;
}

QString MantemLetrasDigitos(const QString& texto)
{
    QString r;
    // Accents are folded before the filter, which would otherwise drop the whole letter. Other
    // punctuation vanishes without leaving a space, so "A-B" becomes "AB". Codes 8 and 127,
    // backspace and delete, pass through.
    for (const QChar c : RemoveAcentos(texto)) {
        const char16_t u = c.unicode();
        // An apostrophe parts the words ("D'ALIANCA" is looked up as "D ALIANCA").
        if (u == '\'')
            r += QLatin1Char(' ');
        else if (u == 8 || u == 127 || u == ' ' || (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'))
            r += c;
    }
    return r;
}

// --- Lookup by CEP ---------------------------------------------------------------

RetornoCEP ConsultaCEP(const QString& cep)
{
    // The result starts as SemRetorno, so the failure returns below need not set it.
    RetornoCEP r;
    if (!ServicoCEPConfigurado()) {
        platform::ui::showWarning(AvisoCEPNaoConfigurado());
        r.situacao = RetornoCEP::Situacao::NaoConfigurado;
        return r;
    }
    const QString digitos = ApenasDigitos(cep);
    std::optional<QByteArray> corpo;
    // Input without a digit sends no request; corpo stays empty and the case ends in the same
    // warning as a missing answer.
    if (!digitos.isEmpty())
        corpo = pedeServico(QStringLiteral("/ws/") + digitos + QStringLiteral("/json/"));
    const QJsonDocument doc = corpo ? leJson(*corpo) : QJsonDocument();
    if (!doc.isObject()) {
        platform::ui::showWarning(kSemRetorno);
        return r;
    }
    const QJsonObject o = doc.object();
    const auto cepLido = membro(o, "cep");
    const auto cidade = membro(o, "localidade");
    const auto logradouro = membro(o, "logradouro");
    const auto bairro = membro(o, "bairro");
    const auto uf = membro(o, "uf");
    const auto ibge = membro(o, "ibge");
    // All six keys must be there, though their text may be empty; an object lacking one keeps
    // SemRetorno.
    if (!cepLido || !cidade || !logradouro || !bairro || !uf || !ibge) {
        platform::ui::showWarning(kSemRetorno);
        return r;
    }
    // From here on the answer is well formed, so the early returns below mean not found; only the
    // end of the method sets Encontrado.
    r.situacao = RetornoCEP::Situacao::NaoEncontrado;
    if (cepLido->isEmpty())
        return r;
    r.cidade = cidade->left(200);
    r.logradouro = logradouro->left(255);
    r.bairro = bairro->left(150);
    // Three characters are kept so that a wrong state still shows: "SPX" stays three long and
    // fails the test for two, where a cut to two would have let it pass as "SP".
    r.uf = uf->left(3);
    r.ibge = ibge->left(8);
    // A city without a state of two letters cannot be registered: such an
    // answer counts as not found.
    if (r.cidade.isEmpty() || r.uf.trimmed().size() != 2) {
        // LocalizaCEPEndereco decides by the city, not by situacao, so the city must be emptied
        // for this answer to count as not found.
        r.cidade.clear();
        return r;
    }
    r.situacao = RetornoCEP::Situacao::Encontrado;
    return r;
}

bool LocalizaCEPEndereco(DataSet& enderecos, const QString& cep, BancoMunicipios* municipios)
{
    RetornoCEP r = ConsultaCEP(cep);
    // Nothing was asked: what the user typed stays.
    if (r.situacao == RetornoCEP::Situacao::NaoConfigurado)
        return false;
    // conecta comes last in the chain, so the second database is opened, and its one message
    // shown, only when the answer has a city but no code.
    if (r.ibge.isEmpty() && !r.cidade.isEmpty() && municipios && municipios->conecta())
        r.ibge = municipios->codigoMunicipio(r.cidade, r.uf);

    // The record is written only in edit or insert, found or not.
    if (enderecos.state() == DataSetState::Browse) {
        if (enderecos.isEmpty())
            enderecos.insert();
        else
            enderecos.edit();
    }
    // A lookup that ended in SemRetorno has an empty city as well and takes this branch, after the
    // warning ConsultaCEP has already shown.
    if (r.cidade.isEmpty()) {
        platform::ui::showWarning(QStringLiteral("CEP não encontrado!"));
        enderecos.setFieldValue(QStringLiteral("NM_LOGRADOURO"), QString());
        enderecos.setFieldValue(QStringLiteral("NM_BAIRRO"), QString());
        enderecos.setFieldValue(QStringLiteral("ID_CIDADE"), 0);
        return false;
    }
    // Cut again to 50 and 30 characters, shorter than the 255 and 150 that RetornoCEP carries. The
    // values are only set in the dataset: nothing here posts them, so that is left to the caller.
    enderecos.setFieldValue(QStringLiteral("NM_LOGRADOURO"), r.logradouro.left(50));
    enderecos.setFieldValue(QStringLiteral("NM_BAIRRO"), r.bairro.left(30));
    // Names from the service reach SQL only as parameters (inside these).
    const QString uf = GaranteEstadoCadastrado(r.uf);
    // The state is handled first because the city is registered under the value that call returns.
    enderecos.setFieldValue(QStringLiteral("ID_CIDADE"), GaranteCidadeCadastrada(r.cidade, uf, r.ibge));
    return true;
}

// --- Search by street --------------------------------------------------------------

void OrdenaLinhasCEP(QList<LinhaCEP>& linhas)
{
    std::stable_sort(linhas.begin(), linhas.end(), [](const LinhaCEP& a, const LinhaCEP& b) {
        // The first field that differs decides. Rows equal in all four compare as false both ways,
        // as a sort needs, and keep the order they came in; the CEP itself plays no part.
        for (auto campo : {&LinhaCEP::cidade, &LinhaCEP::logradouro, &LinhaCEP::complemento, &LinhaCEP::bairro}) {
            const int c = QString::compare(a.*campo, b.*campo, Qt::CaseSensitive);
            if (c != 0)
                return c < 0;
        }
        return false;
    });
}

ResultadoPesquisaCEP PesquisaCEPPorLogradouro(const QString& uf, const QString& cidade, const QString& logradouro)
{
    ResultadoPesquisaCEP res;
    if (!ServicoCEPConfigurado()) {
        res.falhou = true;
        platform::ui::showWarning(AvisoCEPNaoConfigurado());
        return res;
    }
    // Every part is percent-encoded (a space becomes %20): typed text never
    // changes the path's shape.
    auto parte = [](const QString& s) { return QString::fromLatin1(QUrl::toPercentEncoding(s.trimmed())); };
    // For "SP", "Sao Paulo" and "Direita" the path is /ws/SP/Sao%20Paulo/Direita/json/. A slash
    // typed in a name becomes %2F and stays inside its part.
    const auto corpo = pedeServico(QStringLiteral("/ws/") + parte(uf) + QLatin1Char('/') + parte(cidade)
                                   + QLatin1Char('/') + parte(logradouro) + QStringLiteral("/json/"));
    if (!corpo) {
        res.falhou = true;
        platform::ui::showWarning(kSemRetorno);
        return res;
    }
    const QJsonDocument doc = leJson(*corpo);
    if (doc.isNull())
        return res;
    if (!doc.isArray()) {
        res.falhou = true;
        platform::ui::showWarning(kSemRetorno);
        return res;
    }
    const QJsonArray lista = doc.array();
    if (lista.isEmpty()) {
        platform::ui::showWarning(QStringLiteral(
            "Nenhum CEP foi encontrado nesta pesquisa. Reduza a quantidade de palavras e tente novamente."));
        return res;
    }
    for (const QJsonValue& v : lista) {
        // For an element that is not an object this gives an empty one, so the reads below find no
        // member and the test after them rejects the row.
        const QJsonObject o = v.toObject();
        const auto cid = membro(o, "localidade");
        const auto log = membro(o, "logradouro");
        const auto comp = membro(o, "complemento");
        const auto bai = membro(o, "bairro");
        const auto cep = membro(o, "cep");
        if (!v.isObject() || !cid || !log || !comp || !bai || !cep) {
            res.falhou = true;
            platform::ui::showWarning(kSemRetorno);
            return res;
        }
        res.linhas.append({*cid, *log, *comp, *bai, *cep});
    }
    OrdenaLinhasCEP(res.linhas);
    // 50 rows already bring the warning, 49 do not; the rows are returned either way.
    if (res.linhas.size() >= 50)
        platform::ui::showWarning(QStringLiteral("A pesquisa de CEP ficou muito abrangente. Inclua mais palavras para "
                                                 "tornar a pesquisa mais específica."));
    return res;
}

// --- Panel counters and the employee restriction ------------------------------------

int ContaContatosPessoa(int idPessoa)
{
    // Keys start above zero here: for zero or less the answer is 0 without a query.
    if (idPessoa <= 0)
        return 0;
    // Counted on IBTransaction, so changes made in that transaction and not yet committed are
    // included.
    return platform::db::scalarOr<int>(shared::mainConnection().IBTransaction,
                                       QStringLiteral(" select count(*) as qtde from cad_contato_pessoa where id_pessoa = :id"),
                                       {{QStringLiteral("id"), idPessoa}}, 0);
}

int ContaEnderecosPessoa(int idPessoa)
{
    if (idPessoa <= 0)
        return 0;
    return platform::db::scalarOr<int>(shared::mainConnection().IBTransaction,
                                       QStringLiteral(" select count(*) as qtde from cad_end_pessoa where id_pessoa = :id"),
                                       {{QStringLiteral("id"), idPessoa}}, 0);
}

int PrimeiroEnderecoPessoa(platform::db::Transaction& tr, int idPessoa)
{
    // Runs on the transaction the caller passes, unlike the two counters above, and so sees that
    // transaction's own changes.
    return platform::db::scalarOr<int>(
        tr, QStringLiteral("select first 1 id_end_pessoa from cad_end_pessoa where id_pessoa = :id order by id_end_pessoa"),
        {{QStringLiteral("id"), idPessoa}}, 0);
}

bool OcultaDadosFuncionario(bool usuarioRH, const QString& ctFuncionario)
{
    // Only a capital "S", with or without padding, marks an employee; "s" or a blank does not hide
    // anything.
    return !usuarioRH && ctFuncionario.trimmed() == QLatin1String("S");
}

// --- Delete of an address ---------------------------------------------------------------

namespace {

// Operations still open (1 open, 6 being edited) or already deleted (7) may
// take another address; any other has been issued with this one.
const char* const kAbertas = "(1, 6, 7)";

struct UsoEndereco {
    const char* coluna;  // of mov_nf_comercio
    const char* flag;    // of cad_end_pessoa: the same kind of address
    const char* tipo;    // for the messages
};

// A further kind of address needs more than a row here: the check for issued documents in
// ExcluiEnderecoPessoa names both columns in its own SQL.
const UsoEndereco kUsos[] = {
    {"id_end_faturamento", "st_fatura", "faturamento"},
    {"id_end_entrega", "st_entrega", "entrega"},
};

// Reads on from the current row of q and moves it forward, so the caller can test eof() first
// without losing a row, but cannot list the same rows twice.
QString listaDocumentos(Rows& q)
{
    QStringList docs;
    for (; !q.eof() && docs.size() < 10; q.next()) {
        const int nota = q["nr_nota_fiscal"].asInteger();
        QString d = QStringLiteral("operação ") + QString::number(q["id_nf_comercio"].asInteger());
        if (nota > 0)
            d += QStringLiteral(" (documento nº ") + QString::number(nota) + QLatin1Char(')');
        docs << d;
    }
    // Rows left over mean more than ten: with 12 documents the text names ten and ends in "...".
    if (!q.eof())
        docs << QStringLiteral("...");
    return docs.join(QStringLiteral(", "));
}

}  // namespace

bool ExcluiEnderecoPessoa(int idEndereco)
{
    auto& c = shared::mainConnection();
    platform::db::Transaction& tr = c.IBTransaction;
    const platform::db::Params id{{QStringLiteral("id"), idEndereco}};
    // Read before anything is deleted, since the search for a replacement needs the owner; 0 when
    // the address does not exist.
    const int idPessoa = platform::db::scalarOr<int>(
        tr, QStringLiteral("select id_pessoa from cad_end_pessoa where id_end_pessoa = :id"), id, 0);

    // Issued documents keep the address they were issued with.
    {
        Rows q = platform::db::open(tr,
                                    QStringLiteral("select id_nf_comercio, nr_nota_fiscal from mov_nf_comercio"
                                                   " where (id_end_faturamento = :id or id_end_entrega = :id)"
                                                   " and id_st_nf not in ")
                                        + QLatin1String(kAbertas) + QStringLiteral(" order by id_nf_comercio"),
                                    id);
        if (!q.eof()) {
            platform::ui::showWarning(
                QStringLiteral("Este endereço não pode ser excluído: ele é usado pelos documentos emitidos ")
                + listaDocumentos(q) + QLatin1Char('.'));
            return false;
        }
    }

    // Open documents move to another address of the same kind.
    QList<std::pair<const UsoEndereco*, int>> trocas;
    // No status test is needed in this query: an issued document using the address has already
    // ended the method above.
    for (const UsoEndereco& uso : kUsos) {
        Rows q = platform::db::open(tr,
                                    QStringLiteral("select id_nf_comercio, nr_nota_fiscal from mov_nf_comercio where ")
                                        + QLatin1String(uso.coluna) + QStringLiteral(" = :id order by id_nf_comercio"),
                                    id);
        // A kind no document uses needs no replacement, so the person's only address can still be
        // deleted when nothing refers to it.
        if (q.eof())
            continue;
        // Takes the lowest key among the person's other addresses flagged for this kind, so the
        // choice is the same on each run.
        const int outro = platform::db::scalarOr<int>(
            tr,
            QStringLiteral("select first 1 id_end_pessoa from cad_end_pessoa where id_pessoa = :pessoa"
                           " and id_end_pessoa <> :id and ")
                + QLatin1String(uso.flag) + QStringLiteral(" = 'S' order by id_end_pessoa"),
            {{QStringLiteral("pessoa"), idPessoa}, {QStringLiteral("id"), idEndereco}}, 0);
        if (outro == 0) {
            platform::ui::showWarning(QStringLiteral("Este endereço não pode ser excluído: ele é o endereço de ")
                                      + QLatin1String(uso.tipo) + QStringLiteral(" dos documentos em aberto ")
                                      + listaDocumentos(q) + QStringLiteral(" e a pessoa não tem outro endereço de ")
                                      + QLatin1String(uso.tipo) + QLatin1Char('.'));
            return false;
        }
        // The moves are only noted here. Both kinds must pass before the first write, so a refusal
        // for delivery leaves billing untouched. The pointer stays valid because kUsos is static.
        trocas.append({&uso, outro});
    }

    {
        platform::db::Savepoint sp(tr);
        // Documents move before the delete, so none points at a missing address. One that uses the
        // address for both kinds is updated twice, once per column, and may end with two different
        // addresses, say 12 for billing and 15 for delivery.
        for (const auto& [uso, novo] : std::as_const(trocas))
            platform::db::exec(tr,
                               QStringLiteral("update mov_nf_comercio set ") + QLatin1String(uso->coluna)
                                   + QStringLiteral(" = :novo where ") + QLatin1String(uso->coluna) + QStringLiteral(" = :id"),
                               {{QStringLiteral("novo"), novo}, {QStringLiteral("id"), idEndereco}});
        platform::db::exec(tr, QStringLiteral("delete from cad_end_pessoa where id_end_pessoa = :id"), id);
        // Reached only when each update and the delete have succeeded; an exception leaves the
        // block before this line and also skips the commit.
        sp.release();
    }
    // Commits the whole of IBTransaction, including any work the caller had pending on it. The
    // refusals above return without committing.
    tr.commitWork();
    return true;
}

}  // namespace people
