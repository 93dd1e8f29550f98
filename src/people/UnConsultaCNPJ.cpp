/*
 * Refreshes a person's record from the JSON answer of a company registry, asked by CNPJ over HTTP.
 * ConsultarCNPJReceita checks the stored row, downloads the body and hands it to
 * AtualizaPessoaCNPJ, which updates cad_pessoa and then runs the address, contact and
 * state-registration steps in that order. They share the connection's default transaction and
 * commit their own work, so a later failure does not undo an earlier step. Notable changes gather
 * in one log text; whether it is empty decides the status returned and whether a log row is
 * written.
 */
#include "people/UnConsultaCNPJ.h"
#include "shared/UnDatas.h"

#include "people/UnEstadosCidades.h"
#include "platform/core/Latin1.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "platform/net/Http.h"
#include "shared/UnComandos.h"
#include "shared/UnLogAcesso.h"
#include "shell/UnConfiguracaoBanco.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QRegularExpression>
#include <QSettings>
#include <QUrl>

#include <utility>
#include <vector>

using platform::db::nextKey;
using platform::db::Params;
using platform::db::Rows;
using platform::db::Savepoint;

namespace {

// Separates the lines of the log text: a bare carriage return, with no line feed.
const QChar CR = QLatin1Char('\r');

// Holds the address set at run time for the life of the process. The reference returned is what
// the setter writes through and the getter reads.
QString& overrideAddress()
{
    static QString address;
    return address;
}

// Texts of the answer go into columns cut to their width and trimmed.
QString corta(const QString& texto, int largura) { return texto.left(largura).trimmed(); }

// A log line, after a carriage return when the log already has one.
void acrescentaLinha(QString& log, const QString& linha)
{
    if (!log.isEmpty())
        log += CR;
    log += linha;
}

// The object under the name, none when it is missing, null or not an object.
std::optional<QJsonObject> objeto(const std::optional<QJsonObject>& pai, const QString& nome)
{
    // An absent parent gives an absent child, so nested lookups can be chained without a test at
    // each level.
    if (!pai)
        return std::nullopt;
    const QJsonValue v = pai->value(nome);
    if (!v.isObject())
        return std::nullopt;
    return v.toObject();
}

// A missing name, null or another type comes out as an empty array, so callers can loop over the
// result without a test.
QJsonArray lista(const std::optional<QJsonObject>& pai, const QString& nome)
{
    if (!pai)
        return {};
    const QJsonValue v = pai->value(nome);
    return v.isArray() ? v.toArray() : QJsonArray();
}

// As the database keeps it: characters outside Latin-1 mapped to their
// plain form, so a name compared with a stored one does not differ only by
// a typographic quote.
QString comoGravado(const QString& texto) { return QString::fromLatin1(platform::toLatin1(texto)); }

// Stores null rather than an empty string in columns that may have no value.
QVariant textoOuNulo(const QString& texto) { return texto.isEmpty() ? QVariant() : QVariant(texto); }

// The connection's default transaction, on which every step runs.
platform::db::Transaction& padrao(Database& conexao) { return *conexao.defaultTransaction(); }

// Commits whatever is pending on the default transaction, changes a caller made there beforehand
// included.
void commitWork(Database& conexao) { padrao(conexao).commitWork(); }

}  // namespace

namespace people {

// Setting an empty address removes the override, and the configured one counts again.
void setCompanyRegistryAddress(const QString& address) { overrideAddress() = address; }

// The address set at run time wins over the ini file. The result is empty when neither gives one,
// which BaixaDadosCNPJ refuses.
QString companyRegistryAddress()
{
    if (!overrideAddress().isEmpty())
        return overrideAddress();
    QSettings ini(ArquivoIniPrograma(), QSettings::IniFormat);
    return ini.value(QStringLiteral("ConsultaCNPJ/EnderecoBase")).toString().trimmed();
}

}  // namespace people

// Stands for an answer outside the 2xx range and carries its number, by which ConsultarCNPJReceita
// chooses its result. A request that did not complete throws a plain runtime_error instead.
ErroServicoCNPJ::ErroServicoCNPJ(int status)
    : std::runtime_error("company registry answered HTTP " + std::to_string(status)), status_(status)
{
}

// A code without a case here gives an empty text, so a new status needs its own case to have a
// message.
QString MensagemConsultaCNPJ(int status)
{
    switch (status) {
    case CNPJ_ATUALIZADO:
        return QStringLiteral("Pronto. Cadastro atualizado com os dados da Receita Federal.");
    case CNPJ_ATUALIZADO_COM_LOG:
        return QStringLiteral("ATENÇÃO: Houveram alterações importantes no cadastro deste cliente. Consulte o Log de "
                              "Eventos desta pessoa para maiores detalhes.");
    case CNPJ_JA_ATUALIZADO_HOJE:
        return QStringLiteral("Atualização não realizada pois já foi feita nesta data.");
    case CNPJ_NAO_E_PESSOA_JURIDICA:
        return QStringLiteral("Atualização não realizada pois só esta disponível para Pessoa Jurídica.");
    case CNPJ_NAO_INFORMADO:
        return QStringLiteral("Atualização não realizada pois não foi informado o CNPJ da pessoa.");
    case CNPJ_SERVICO_INDISPONIVEL:
        return QStringLiteral("Atualização não realizada pois este serviço não está disponível no momento.");
    case CNPJ_RESPOSTA_INVALIDA:
        return QStringLiteral("Atualização não realizada pois este serviço não retornou informações válidas");
    case CNPJ_LIMITE_CONSULTAS:
        return QStringLiteral("Atualização não realizada pois excedeu a quantidade limite de consultas. Aguarde "
                              "alguns minutos e tente novamente.");
    default:
        return QString();
    }
}

// Letters are kept as well as digits, since a CNPJ may contain both: "12.abc.345/01de-35" becomes
// "12ABC34501DE35". Only ASCII letters and digits pass, and the length is not checked.
QString CNPJParaConsulta(const QString& cnpj)
{
    QString limpo;
    for (const QChar c : cnpj.toUpper())
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
            limpo += c;
    return limpo;
}

// Returns the raw body of a 2xx answer. Failures leave by two kinds of exception: ErroServicoCNPJ
// when the service answered with another status, a plain runtime_error when no address is
// configured or the request did not complete.
QByteArray BaixaDadosCNPJ(const QString& cnpj)
{
    QString base = people::companyRegistryAddress();
    if (base.isEmpty())
        throw std::runtime_error("O endereço do serviço de consulta de CNPJ não está configurado.");
    // The path added below begins with a slash, so trailing ones are removed, several in a row
    // included, to keep the address from having a double slash.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    const QString endereco =
        base + QStringLiteral("/cnpj/") + QString::fromLatin1(QUrl::toPercentEncoding(CNPJParaConsulta(cnpj)));
    platform::net::HttpOptions opcoes;
    opcoes.timeoutSeconds = 60;
    const platform::net::HttpResult r = platform::net::httpGet(endereco, opcoes);
    // Tested before the status, which has a meaning only once the exchange completed.
    if (!r.completed)
        throw std::runtime_error(("Consulta de CNPJ: " + r.error).toStdString());
    if (r.status < 200 || r.status > 299)
        throw ErroServicoCNPJ(r.status);
    return r.body;
}

// The stored row alone can end the work early: already refreshed today, not a legal person, or no
// CNPJ. The network is used only after these checks. Of the download's errors just ErroServicoCNPJ
// becomes a result code; a runtime_error from BaixaDadosCNPJ goes on to the caller.
int ConsultarCNPJReceita(int idPessoa, int idUsuario, Database& conexao)
{
    QDate ultima;
    QString tipo, cnpj;
    {
        // The inner block ends the life of the result set before the download, whose timeout is 60
        // seconds.
        const Rows q = platform::db::firstRow(padrao(conexao),
                                              QStringLiteral(" select pe.id_pessoa, pe.no_cnpj_cpf, pe.tp_pessoa, pe.dh_ultima_atualizacao_rfb"
                                                             " from cad_pessoa pe where pe.id_pessoa = :id"),
                                              {{QStringLiteral("id"), idPessoa}});
        ultima = q["dh_ultima_atualizacao_rfb"].asDateTime().date();
        tipo = q["tp_pessoa"].asString();
        cnpj = q["no_cnpj_cpf"].asString();
    }

    // A person never refreshed passes, since an invalid QDate sorts before every valid one. A
    // stored date later than today is treated like today's.
    if (!(shared::hoje() > ultima))
        return CNPJ_JA_ATUALIZADO_HOJE;
    if (tipo != QLatin1String("J"))
        return CNPJ_NAO_E_PESSOA_JURIDICA;
    // Tests the cleaned form, so a mask of dots and dashes without digits or letters counts as not
    // informed.
    if (CNPJParaConsulta(cnpj).isEmpty())
        return CNPJ_NAO_INFORMADO;

    QByteArray resposta;
    try {
        resposta = BaixaDadosCNPJ(cnpj);
    } catch (const ErroServicoCNPJ& e) {
        // 400 is reported as an invalid answer and 429 as the query limit; other statuses, 404 and
        // 500 alike, mean an unavailable service.
        if (e.status() == 400)
            return CNPJ_RESPOSTA_INVALIDA;
        if (e.status() == 429)
            return CNPJ_LIMITE_CONSULTAS;
        return CNPJ_SERVICO_INDISPONIVEL;
    }
    return AtualizaPessoaCNPJ(resposta, idPessoa, idUsuario, conexao);
}

// Applies an answer that was already downloaded, without using the network itself. A body that is
// not a JSON object is turned down before anything is written.
int AtualizaPessoaCNPJ(const QByteArray& resposta, int idPessoa, int idUsuario, Database& conexao)
{
    QString logAlteracoes;
    QString nomeAntigo;
    QDateTime ultimaAtualizacao;
    {
        // Name and refresh date are read before the update overwrites them: the old name is needed
        // for the log, and the old date decides whether the search name may be replaced.
        const Rows antes = platform::db::firstRow(padrao(conexao),
                                                  QStringLiteral(" select pe.id_pessoa, pe.NM_PESSOA, pe.DH_ULTIMA_ATUALIZACAO_RFB"
                                                                 " from cad_pessoa pe where pe.id_pessoa = :id"),
                                                  {{QStringLiteral("id"), idPessoa}});
        nomeAntigo = antes["NM_PESSOA"].asString();
        ultimaAtualizacao = antes["DH_ULTIMA_ATUALIZACAO_RFB"].asDateTime();
    }

    // The body is UTF-8; the parser decodes it whole, typographic characters
    // included, and the database layer maps them to Latin-1 when they are
    // written.
    QJsonParseError erro{};
    const QJsonDocument json = QJsonDocument::fromJson(resposta, &erro);
    if (erro.error != QJsonParseError::NoError || !json.isObject())
        return CNPJ_RESPOSTA_INVALIDA;
    // Wrapped in an optional so that the top object goes through the same helpers as the nested
    // ones, which accept an absent parent.
    const std::optional<QJsonObject> documento = json.object();
    const std::optional<QJsonObject> estabelecimento = objeto(documento, QStringLiteral("estabelecimento"));

    const QString razaoSocial = corta(LeTextoJSON(documento, QStringLiteral("razao_social")), 50);

    Params valores;
    // Assigning the column to itself changes no value; it gives the statement a first item, so
    // that each later one can begin with a comma.
    QString sql = QStringLiteral(" update cad_pessoa pe set pe.NO_CNPJ_CPF = NO_CNPJ_CPF");
    if (!razaoSocial.isEmpty()) {
        sql += QStringLiteral(", pe.NM_PESSOA = :NM_PESSOA");
        valores.emplace_back(QStringLiteral("NM_PESSOA"), razaoSocial);
    }

    // Regime: Simples Nacional wins over MEI; no "simples" object, another regime.
    const std::optional<QJsonObject> simples = objeto(documento, QStringLiteral("simples"));
    // The column is written at every refresh, replacing what was stored: with "simples" and "mei"
    // both at "Sim" the first test wins and -251 goes in, with only "mei" -250, with neither -252.
    int regime = -252;
    if (simples) {
        if (LeTextoJSON(simples, QStringLiteral("simples")).toUpper() == QLatin1String("SIM"))
            regime = -251;
        else if (LeTextoJSON(simples, QStringLiteral("mei")).toUpper() == QLatin1String("SIM"))
            regime = -250;
    }
    sql += QStringLiteral(", pe.ID_REGIME_TRIBUTARIO_FEDERAL = ") + QString::number(regime);

    // The trade name is the registry's only until the first refresh; later the
    // user's own search name stays.
    if (!ultimaAtualizacao.isValid() || ultimaAtualizacao.date() <= QDate(1900, 1, 1)) {
        // Without a trade name the company name serves, cut to the 40 characters of this column
        // instead of the 50 of NM_PESSOA.
        QString fantasia = corta(LeTextoJSON(estabelecimento, QStringLiteral("nome_fantasia")), 40);
        if (fantasia.isEmpty())
            fantasia = corta(LeTextoJSON(documento, QStringLiteral("razao_social")), 40);
        sql += QStringLiteral(", pe.NM_PESQUISA = :NM_PESQUISA");
        valores.emplace_back(QStringLiteral("NM_PESQUISA"), fantasia);
    }

    if (estabelecimento) {
        // The match is exact, case included; any other situation, a missing one too, stores 'N'.
        const bool ativa = LeTextoJSON(estabelecimento, QStringLiteral("situacao_cadastral")) == QLatin1String("Ativa");
        sql += QStringLiteral(", pe.ST_ATIVO_INATIVO = ") + (ativa ? QStringLiteral("'S'") : QStringLiteral("'N'"));
        // An absent date leaves DT_NASCIMENTO as it is, while one that is present but cannot be
        // read clears it.
        const QString inicio = LeTextoJSON(estabelecimento, QStringLiteral("data_inicio_atividade"));
        if (!inicio.isEmpty()) {
            // An invalid date is left empty rather than written as a zero date.
            const QDate data = ConverteDataISO(inicio);
            sql += QStringLiteral(", pe.DT_NASCIMENTO = :DT_NASCIMENTO");
            valores.emplace_back(QStringLiteral("DT_NASCIMENTO"), data.isValid() ? QVariant(data) : QVariant());
        }
    }

    const QDateTime agora = shared::agoraEmpresa();
    // Seconds are dropped, so 14:35:48 is stored as 14:35:00. The date part is what
    // ConsultarCNPJReceita later compares with today.
    const QDateTime agoraMinuto(agora.date(), QTime(agora.time().hour(), agora.time().minute()));
    sql += QStringLiteral(", pe.DH_ULTIMA_ATUALIZACAO_RFB = :DH_ULTIMA_ATUALIZACAO_RFB");
    valores.emplace_back(QStringLiteral("DH_ULTIMA_ATUALIZACAO_RFB"), agoraMinuto);
    sql += QStringLiteral(" where pe.id_pessoa = :id");
    valores.emplace_back(QStringLiteral("id"), idPessoa);
    // sql and valores were filled side by side; a placeholder added to one needs its value in the
    // other.
    platform::db::exec(padrao(conexao), sql, valores);
    // Committed ahead of the address, contact and registration steps, so an error in one of those
    // does not take the new name and date with it.
    commitWork(conexao);

    // Both names are brought to the same shape, at most 50 characters, trimmed and in Latin-1, so
    // that a difference of length or typographic signs alone is not logged as a new name.
    if (!razaoSocial.isEmpty() && corta(nomeAntigo, 50) != comoGravado(razaoSocial))
        acrescentaLinha(logAlteracoes, QStringLiteral("Alterada a razão social de ") + corta(nomeAntigo, 50)
                                           + QStringLiteral(" para ") + razaoSocial);

    if (estabelecimento) {
        // The address must come before the registrations: AtualizaInscricoesCNPJ reads the state
        // of the billing address, which this call may just have changed.
        AtualizaEnderecoCNPJ(*estabelecimento, idPessoa, idUsuario, conexao, logAlteracoes);
        // Gets the whole document because the partners, whose names serve for the contact, lie
        // outside the establishment object.
        AtualizaContatosCNPJ(*documento, idPessoa, idUsuario, conexao);
        AtualizaInscricoesCNPJ(*estabelecimento, idPessoa, idUsuario, conexao, logAlteracoes);
    }

    // Only the company name, the billing address and the state registration feed the log. A new
    // regime or new contacts alone still end in CNPJ_ATUALIZADO.
    if (logAlteracoes.isEmpty())
        return CNPJ_ATUALIZADO;
    // A log row that cannot be written does not change the status returned, since the callee
    // catches the error and answers 99.
    GravaLogControleTexto(57, idUsuario, idPessoa, conexao, logAlteracoes, QStringLiteral("Alteração no Cadastro"),
                          shared::agoraEmpresa(), 0, 0);
    return CNPJ_ATUALIZADO_COM_LOG;
}

// Returns 1 when a new billing address was inserted and 0 when the addresses were left alone. The
// former billing address is not overwritten: it stays as a row and loses only its billing mark.
int AtualizaEnderecoCNPJ(const QJsonObject& estabelecimentoJson, int idPessoa, int /*idUsuario*/, Database& conexao,
                         QString& logAlteracoes)
{
    const std::optional<QJsonObject> estabelecimento = estabelecimentoJson;
    const std::optional<QJsonObject> estado = objeto(estabelecimento, QStringLiteral("estado"));
    // Without a state object uf is empty and the step ends at the test below. A code that
    // tab_estado does not know becomes "00" instead, and the address is still stored.
    const QString uf = estado ? RetornaUFValida(LeTextoJSON(estado, QStringLiteral("sigla")).left(2), conexao)
                              : QString();
    const std::optional<QJsonObject> cidade = objeto(estabelecimento, QStringLiteral("cidade"));

    const QString cep = corta(LeTextoJSON(estabelecimento, QStringLiteral("cep")), 8);
    const QString logradouro = LeTextoJSON(estabelecimento, QStringLiteral("logradouro"));
    const QString nomeCidade = corta(LeTextoJSON(cidade, QStringLiteral("nome")), kTamanhoNomeCidade);
    // Postal code, street, city and state are required; number, district and complement may be
    // missing.
    if (cep.isEmpty() || logradouro.trimmed().isEmpty() || nomeCidade.isEmpty() || uf.isEmpty())
        return 0;

    const Rows atual = platform::db::firstRow(
        padrao(conexao),
        QStringLiteral(" select cep.no_cep, cep.nm_logradouro, cep.ds_numero, cep.ds_complemento, cep.nm_bairro,"
                     " tc.nm_cidade, tc.sg_estado, cep.ST_COBRANCA, cep.ST_CORRESP, cep.ST_ENTREGA, cep.ST_FATURA,"
                     " cep.ST_COMERCIAL, cep.ST_CONJUGE, cep.ST_RESIDENCIAL, cep.ID_END_PESSOA"
                     " from cad_end_pessoa cep inner join tab_cidade tc on (tc.id_cidade = cep.id_cidade)"
                     " where cep.id_pessoa = :id and cep.st_fatura = 'S'"),
        {{QStringLiteral("id"), idPessoa}});
    // Tells whether there is an old billing row at all, and is tested before its key or its text
    // is used.
    const bool temFaturamento = !atual.eof();
    auto campo = [&atual](const char* nome) { return atual[nome].asString(); };
    const QString cepAntigo = campo("no_cep").trimmed();
    const QString numeroAntigo = campo("ds_numero").trimmed();
    // textoNovo below follows the same order (street, number, complement, district, city, state,
    // postal code), so that the two halves of the log line can be compared.
    const QString textoAntigo = campo("nm_logradouro") + QStringLiteral(", ") + campo("ds_numero")
                                + QStringLiteral(" - ") + campo("ds_complemento") + QStringLiteral(" - ")
                                + campo("nm_bairro") + QStringLiteral(" - ") + campo("nm_cidade")
                                + QStringLiteral(" - ") + campo("sg_estado") + QStringLiteral(" - ") + campo("no_cep");
    const int idEnderecoAntigo = atual["ID_END_PESSOA"].asInteger();

    const QString numero = corta(LeTextoJSON(estabelecimento, QStringLiteral("numero")), 60);
    // Only number and postal code decide whether the address moved. A street or district merely
    // spelled in another way does not produce a new row.
    if (temFaturamento && numeroAntigo == comoGravado(numero) && cepAntigo == comoGravado(cep))
        return 0;

    const int idCidade =
        people::LocalizaOuIncluiCidade(padrao(conexao), nomeCidade, uf, LeTextoJSON(cidade, QStringLiteral("ibge_id")));
    // Ends the city's part on its own, so a city added by the call above remains even if the
    // address insert fails.
    commitWork(conexao);
    // Street type and name are joined before the cut to 60 characters; the trim also removes the
    // blank left in front when the type is missing.
    const QString rua = corta(LeTextoJSON(estabelecimento, QStringLiteral("tipo_logradouro")) + QLatin1Char(' ')
                                  + logradouro,
                              60);
    const QString bairro = corta(LeTextoJSON(estabelecimento, QStringLiteral("bairro")), 60);
    // Runs of blanks are squeezed before the cut, so they do not use up the 60 characters.
    const QString complemento = corta(CompactaEspacos(LeTextoJSON(estabelecimento, QStringLiteral("complemento"))), 60);

    // The old billing address stops being one and the new one takes its
    // place in the same commit, so the person never ends without either.
    Savepoint passo(padrao(conexao));
    if (temFaturamento)
        platform::db::exec(padrao(conexao),
                           QStringLiteral(" update cad_end_pessoa cep set cep.ST_FATURA = 'N' where cep.id_end_pessoa = :id"),
                           {{QStringLiteral("id"), idEnderecoAntigo}});
    // A person's first billing address also takes the collection, mail and delivery marks. A later
    // one gets 'N' there, and those marks stay on the rows that had them.
    const QString s = temFaturamento ? QStringLiteral("N") : QStringLiteral("S");
    platform::db::exec(padrao(conexao), QStringLiteral(
        " INSERT INTO CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, DS_NUMERO,"
        " NM_BAIRRO, DS_COMPLEMENTO, ST_COBRANCA, ST_CORRESP, ST_ENTREGA, ST_FATURA, ST_COMERCIAL, ST_CONJUGE,"
        " ST_RESIDENCIAL) VALUES (:ID_END_PESSOA, :ID_PESSOA, :ID_CIDADE, :NO_CEP, :NM_LOGRADOURO, :DS_NUMERO,"
        " :NM_BAIRRO, :DS_COMPLEMENTO, :ST_COBRANCA, :ST_CORRESP, :ST_ENTREGA, 'S', 'S', 'N', 'N')"),
                       {{QStringLiteral("ID_END_PESSOA"), int(nextKey(padrao(conexao), QStringLiteral("GEN_CAD_END_PESSOA_ID")))},
                        {QStringLiteral("ID_PESSOA"), idPessoa},
                        {QStringLiteral("ID_CIDADE"), idCidade},
                        {QStringLiteral("NO_CEP"), cep},
                        {QStringLiteral("NM_LOGRADOURO"), rua},
                        {QStringLiteral("DS_NUMERO"), numero},
                        {QStringLiteral("NM_BAIRRO"), bairro},
                        {QStringLiteral("DS_COMPLEMENTO"), complemento},
                        {QStringLiteral("ST_COBRANCA"), s},
                        {QStringLiteral("ST_CORRESP"), s},
                        {QStringLiteral("ST_ENTREGA"), s}});
    passo.release();
    commitWork(conexao);

    // The early return above already ruled out an unchanged address, so temFaturamento decides
    // here: a first billing address has nothing to be changed from and is not logged.
    if (temFaturamento && !(cepAntigo == comoGravado(cep) && numeroAntigo == comoGravado(numero))) {
        const QString textoNovo = rua + QStringLiteral(", ") + numero + QStringLiteral(" - ") + complemento
                                  + QStringLiteral(" - ") + bairro + QStringLiteral(" - ") + nomeCidade
                                  + QStringLiteral(" - ") + uf + QStringLiteral(" - ") + cep;
        acrescentaLinha(logAlteracoes,
                        QStringLiteral("Alterado o endereço de faturamento de ") + textoAntigo + QStringLiteral(" para ")
                            + textoNovo + QStringLiteral(";") + CR
                            + QStringLiteral("*** ATENÇÃO *** Verifique com o cliente se o endereço de Entrega e de "
                                             "Cobrança também foram alterados e faça a alteração no cadastro do "
                                             "cliente, caso necessário;"));
    }
    return 1;
}

namespace {

// Inserts one contact and commits at once. flags must have at least seven characters, as positions
// 0 to 6 are read; the callers below build exactly seven.
void incluiContato(Database& conexao, int idPessoa, const QVariant& fone, const QString& nome, const QVariant& email,
                   const QString& flags)
{
    // flags: fone principal, fax principal, e-mail principal, e-mail NF-e,
    // e-mail comissão, cobrança, comercial.
    Params valores{{QStringLiteral("ID"), int(nextKey(padrao(conexao), QStringLiteral("GEN_CAD_CONTATO_PESSOA_ID")))},
                   {QStringLiteral("ID_PESSOA"), idPessoa},
                   {QStringLiteral("NO_FONE"), fone},
                   {QStringLiteral("NM_CONTATO"), nome},
                   {QStringLiteral("NM_E_MAIL"), email}};
    // Position i feeds parameter F(i + 1), so the order of the letters must match the columns of
    // the insert: "SNSSSSS" sets F2 to N and the other six to S.
    for (int i = 0; i < 7; ++i)
        valores.emplace_back(QStringLiteral("F%1").arg(i + 1), QString(flags.at(i)));
    platform::db::exec(padrao(conexao), QStringLiteral(
        " INSERT INTO CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NO_FONE, NM_CONTATO, NM_E_MAIL,"
        " ST_FONE_PRINCIPAL, ST_FAX_PRINCIPAL, ST_EMAIL_PRINCIPAL, ST_EMAIL_NFE, ST_EMAIL_COMISSAO,"
        " ST_CONTATO_COBRANCA, ST_CONTATO_COMERCIAL) VALUES (:ID, :ID_PESSOA, :NO_FONE, :NM_CONTATO, :NM_E_MAIL,"
        " :F1, :F2, :F3, :F4, :F5, :F6, :F7)"), valores);
    commitWork(conexao);
}

}  // namespace

// Only fills a gap: one existing contact of any kind is enough to leave the person's contacts
// untouched. Returns 1 when something was inserted, however many rows that was.
int AtualizaContatosCNPJ(const QJsonObject& documentoJson, int idPessoa, int /*idUsuario*/, Database& conexao)
{
    if (platform::db::exists(padrao(conexao), QStringLiteral(" select 1 from cad_contato_pessoa ccp where ccp.id_pessoa = :id"),
                             {{QStringLiteral("id"), idPessoa}}))
        return 0;

    const std::optional<QJsonObject> documento = documentoJson;
    const std::optional<QJsonObject> est = objeto(documento, QStringLiteral("estabelecimento"));
    const QJsonArray socios = lista(documento, QStringLiteral("socios"));
    QString socio;
    // Only the first partner is considered; an empty list, or a first item that is not an object,
    // leaves the name empty and the contact is then called "Contato".
    if (!socios.isEmpty() && socios.first().isObject())
        socio = corta(LeTextoJSON(socios.first().toObject(), QStringLiteral("nome")), 40);
    const QString nomeContato = socio.isEmpty() ? QStringLiteral("Contato") : socio;

    const QString email = corta(LeTextoJSON(est, QStringLiteral("email")), 40);
    // The three e-mail marks move together, so a contact without an address is not marked to
    // receive anything by e-mail.
    const QString e = email.isEmpty() ? QStringLiteral("NNN") : QStringLiteral("SSS");
    // Area code and number are joined by a blank and cut to 20 characters; the trim drops the
    // blank when one of the two is missing.
    auto fone = [&est](const char* ddd, const char* numero) {
        return corta(LeTextoJSON(est, QLatin1String(ddd)) + QLatin1Char(' ') + LeTextoJSON(est, QLatin1String(numero)), 20);
    };

    int incluiu = 0;
    // Without a first phone the contact is still created when a partner's name is known, with a
    // null phone and no main-phone mark. The e-mail is stored only in this first contact.
    if (!LeTextoJSON(est, QStringLiteral("telefone1")).isEmpty()) {
        incluiContato(conexao, idPessoa, fone("ddd1", "telefone1"), nomeContato, textoOuNulo(email),
                      QStringLiteral("SN") + e + QStringLiteral("SS"));
        incluiu = 1;
    } else if (!socio.isEmpty()) {
        incluiContato(conexao, idPessoa, QVariant(), socio, textoOuNulo(email),
                      QStringLiteral("NN") + e + QStringLiteral("SS"));
        incluiu = 1;
    }
    // Independent of the first phone: the second phone and the fax each get a row of their own,
    // with a fixed name and no e-mail.
    if (!LeTextoJSON(est, QStringLiteral("telefone2")).isEmpty()) {
        incluiContato(conexao, idPessoa, fone("ddd2", "telefone2"), QStringLiteral("Fone 2"), QVariant(),
                      QStringLiteral("NSNNNNN"));
        incluiu = 1;
    }
    if (!LeTextoJSON(est, QStringLiteral("fax")).isEmpty()) {
        incluiContato(conexao, idPessoa, fone("ddd_fax", "fax"), QStringLiteral("Fone 3"), QVariant(),
                      QStringLiteral("NNNNNNN"));
        incluiu = 1;
    }
    return incluiu;
}

// Splits the active registrations by state: the one of the billing state goes to NO_IE_RG of the
// person, the others to TAB_IE_ST. Returns 1 when at least one was written. With no active
// registration in the answer TAB_IE_ST is still emptied, while NO_IE_RG keeps its value.
int AtualizaInscricoesCNPJ(const QJsonObject& estabelecimentoJson, int idPessoa, int /*idUsuario*/,
                           Database& conexao, QString& logAlteracoes)
{
    const std::optional<QJsonObject> estabelecimento = estabelecimentoJson;
    const Params chave{{QStringLiteral("id"), idPessoa}};

    // The whole list first: nothing is replaced until it was read.
    std::vector<std::pair<QString, QString>> ativas;  // state, registration
    for (const QJsonValue& v : lista(estabelecimento, QStringLiteral("inscricoes_estaduais"))) {
        if (!v.isObject())
            continue;
        const std::optional<QJsonObject> ie = v.toObject();
        // Only a JSON true counts as active; a missing field or a text such as "true" falls back
        // to false.
        if (!ie->value(QStringLiteral("ativo")).toBool(false))
            continue;
        const QString uf = LeTextoJSON(objeto(ie, QStringLiteral("estado")), QStringLiteral("sigla")).left(2);
        ativas.emplace_back(uf, corta(LeTextoJSON(ie, QStringLiteral("inscricao_estadual")), 18));
    }

    QString ieAntiga, ufFaturamento;
    {
        // The left joins still give a row for a person without a billing address. ufFaturamento is
        // then empty, and a registration that names its state goes to TAB_IE_ST.
        const Rows pessoa = platform::db::firstRow(
            padrao(conexao),
            QStringLiteral(" select pe.id_pessoa, pe.no_ie_rg, tc.sg_estado from cad_pessoa pe"
                                 " left join cad_end_pessoa cep on (cep.id_pessoa = pe.id_pessoa and cep.st_fatura = 'S')"
                                 " left join tab_cidade tc on (tc.id_cidade = cep.id_cidade)"
                                 " where pe.id_pessoa = :id"),
            chave);
        ieAntiga = pessoa["no_ie_rg"].asString().trimmed();
        ufFaturamento = pessoa["sg_estado"].asString();
    }

    // The old list goes and the new one comes in one unit of work.
    int gravou = 0;
    // The log lines wait here until after the commit, so the caller's log does not tell of a
    // change that was not kept.
    QString linhas;
    Savepoint passo(padrao(conexao));
    platform::db::exec(padrao(conexao), QStringLiteral(" delete from TAB_IE_ST ti where ti.id_nossa_empresa = :id"), chave);
    for (const auto& [uf, ie] : ativas) {
        if (uf == ufFaturamento) {
            platform::db::exec(padrao(conexao),
                               QStringLiteral(" update cad_pessoa pe set pe.NO_IE_RG = :NO_IE_RG where pe.id_pessoa = :id"),
                               {{QStringLiteral("NO_IE_RG"), ie}, chave[0]});
            if (ieAntiga != comoGravado(ie))
                acrescentaLinha(linhas, QStringLiteral("Alterada a IE de ") + ieAntiga + QStringLiteral(" para ") + ie);
            // Should the billing state appear twice, the last registration stays and the log
            // follows the chain: from A to B, then from B to C.
            ieAntiga = comoGravado(ie);
        } else {
            // The list was cleared just before the loop, so a row found here came from an earlier
            // turn of it. A state listed twice therefore ends as one row with its last
            // registration.
            const std::optional<int> idIeSt = platform::db::scalar<int>(
                padrao(conexao),
                QStringLiteral(" select ID_IE_ST from TAB_IE_ST ti where ti.id_nossa_empresa = :id and ti.sg_estado = :SG_ESTADO"),
                {chave[0], {QStringLiteral("SG_ESTADO"), uf}});
            if (idIeSt)
                platform::db::exec(padrao(conexao),
                                   QStringLiteral(" update tab_ie_st tis set tis.no_ie = :NO_IE where tis.ID_IE_ST = :ID_IE_ST"),
                                   {{QStringLiteral("NO_IE"), ie}, {QStringLiteral("ID_IE_ST"), *idIeSt}});
            else
                platform::db::exec(padrao(conexao),
                                   QStringLiteral(" INSERT INTO TAB_IE_ST (ID_IE_ST, ID_NOSSA_EMPRESA, SG_ESTADO, NO_IE)"
                                                  " VALUES (:ID_IE_ST, :ID_NOSSA_EMPRESA, :SG_ESTADO, :NO_IE)"),
                                   {{QStringLiteral("ID_IE_ST"), int(nextKey(padrao(conexao), QStringLiteral("GEN_TAB_IE_ST_ID")))},
                                    {QStringLiteral("ID_NOSSA_EMPRESA"), idPessoa},
                                    {QStringLiteral("SG_ESTADO"), uf},
                                    {QStringLiteral("NO_IE"), ie}});
        }
        gravou = 1;
    }
    passo.release();
    commitWork(conexao);
    if (!linhas.isEmpty())
        acrescentaLinha(logAlteracoes, linhas);
    return gravou;
}

// Gives any simple JSON value as text. An absent object, a missing name, null, an array or a
// nested object give an empty string, so callers need only test isEmpty().
QString LeTextoJSON(const std::optional<QJsonObject>& objetoJson, const QString& nome)
{
    if (!objetoJson)
        return QString();
    const QJsonValue v = objetoJson->value(nome);
    switch (v.type()) {
    case QJsonValue::String:
        return v.toString();
    case QJsonValue::Double: {
        const double d = v.toDouble();  // a JSON number (codes, phone parts); the answer carries no amount read here
        // Whole numbers are printed through an integer, because the default format of a double
        // would turn 1234567 into 1.23457e+06. Numbers with a fraction keep up to 17 significant
        // digits.
        if (d == double(qint64(d)))
            return QString::number(qint64(d));
        return QString::number(d, 'g', 17);
    }
    case QJsonValue::Bool:
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return QString();
    }
}

// Month and day may have one digit, as in 2020-3-5, but text after the day, such as a time, is not
// accepted. An impossible date like 2021-02-30 fits the pattern and still gives an invalid QDate,
// so callers test isValid().
QDate ConverteDataISO(const QString& texto)
{
    static const QRegularExpression forma(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    const QRegularExpressionMatch m = forma.match(texto.trimmed());
    if (!m.hasMatch())
        return QDate();
    return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
}

// The comparison ignores case, but a known code is returned as it was given. An unknown one
// becomes "00" and not empty, which keeps the address step from stopping at its test for a missing
// state.
QString RetornaUFValida(const QString& sigla, Database& conexao)
{
    const bool existe = platform::db::exists(padrao(conexao),
                                             QStringLiteral(" select 1 from tab_estado where upper(sg_estado) = :SG_ESTADO"),
                                             {{QStringLiteral("SG_ESTADO"), sigla.toUpper()}});
    return existe ? sigla : QStringLiteral("00");
}

// Compares with the last character written, so a run of any length shrinks to one blank: "A   B"
// gives "A B". Tabs stay as they are, and a single blank at either end is left for the caller to
// trim.
QString CompactaEspacos(const QString& texto)
{
    QString r;
    r.reserve(texto.size());
    for (const QChar c : texto) {
        if (c == QLatin1Char(' ') && r.endsWith(QLatin1Char(' ')))
            continue;
        r += c;
    }
    return r;
}

// Writes one log row and commits it, returning 0. A standard exception, from the insert or the
// commit, is not passed on: it goes to qWarning and the result is 99. For campo and novoConteudo a
// 0 means not given and is stored as null; observacao is cut to 200 characters, while texto is
// passed whole.
int GravaLogControleTexto(int evento, int usuario, int registro, Database& conexao, const QString& texto,
                          const QString& observacao, const QDateTime& dataHora, int campo, int novoConteudo)
{
    try {
        platform::db::exec(padrao(conexao), QStringLiteral(
            " INSERT INTO MOV_LOG_CONTROLE(ID_LOG_EVENTO,DH_LOG_EVENTO, ID_LOG_USUARIO, ID_LOG_REGISTRO,"
            " DS_LOG_OBSERVACAO, ID_NOVO_CONTEUDO, DH_ATUALIZACAO_MAGENTO, TX_LOG_CONTROLE, ID_LOG_CAMPO)"
            " VALUES (:ID_LOG_EVENTO, :DH_LOG_EVENTO, :ID_LOG_USUARIO, :ID_LOG_REGISTRO, :DS_LOG_OBSERVACAO,"
            " :ID_NOVO_CONTEUDO, NULL, :TX_LOG_CONTROLE, :ID_LOG_CAMPO)"),
            {{QStringLiteral("ID_LOG_EVENTO"), evento},
             {QStringLiteral("DH_LOG_EVENTO"), dataHora},
             {QStringLiteral("ID_LOG_USUARIO"), usuario},
             {QStringLiteral("ID_LOG_REGISTRO"), registro},
             {QStringLiteral("DS_LOG_OBSERVACAO"), observacao.left(200)},
             {QStringLiteral("ID_NOVO_CONTEUDO"), novoConteudo != 0 ? QVariant(novoConteudo) : QVariant()},
             {QStringLiteral("TX_LOG_CONTROLE"), texto},
             {QStringLiteral("ID_LOG_CAMPO"), campo != 0 ? QVariant(campo) : QVariant()}});
        commitWork(conexao);
        return 0;
    } catch (const std::exception& e) {
        qWarning("GravaLogControleTexto: %s", e.what());
        return 99;
    }
}
