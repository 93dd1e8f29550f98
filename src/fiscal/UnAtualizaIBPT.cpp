#include "fiscal/UnAtualizaIBPT.h"

#include "fiscal/UnLeitoresFiscais.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Error.h"
#include "platform/db/Sql.h"
#include "shared/UnNumeros.h"
#include "shared/UnProgressoGeral.h"
#include "shared/UnSegredo.h"
#include "shared/UnWeb.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <QUrl>
#include <chrono>
#include <future>
#include <utility>
#include <vector>

namespace fiscal {

using platform::db::Database;
using platform::db::DatabaseError;
using platform::db::Rows;
using platform::db::Transaction;
using platform::db::dec;
using platform::db::exec;
using platform::db::open;
using platform::ui::Icon;

namespace {

QString parametrosConsultaIBPT(const std::vector<std::pair<QString, QString>>& pares)
{
    QStringList partes;
    for (const auto& [nome, valor] : pares)
        partes << nome + QLatin1Char('=') + QString::fromLatin1(QUrl::toPercentEncoding(valor));
    return partes.join(QLatin1Char('&'));
}

// The text of one JSON value as the answer holds it: a string's contents,
// a number as written, true/false, nothing for null; nested values as
// written.
QString textoValorJson(const QByteArray& bruto)
{
    const QJsonDocument d = QJsonDocument::fromJson('[' + bruto + ']');
    const QJsonValue v = d.array().at(0);
    if (v.isString())
        return v.toString();
    if (v.isNull() || v.isUndefined())
        return {};
    return QString::fromUtf8(bruto).trimmed();
}

// The members of the answer's top-level object in the order written, each
// value as text; nothing when the text is not one JSON object.
std::optional<std::vector<std::pair<QString, QString>>> membrosEmOrdemIBPT(const QByteArray& texto)
{
    QJsonParseError erro{};
    const QJsonDocument doc = QJsonDocument::fromJson(texto, &erro);
    if (erro.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    std::vector<std::pair<QString, QString>> membros;
    qsizetype i = 0;
    const qsizetype n = texto.size();
    const auto espacos = [&] {
        while (i < n && (texto[i] == ' ' || texto[i] == '\t' || texto[i] == '\n' || texto[i] == '\r'))
            ++i;
    };
    // Moves past one string starting at its opening quote.
    const auto pulaTexto = [&] {
        ++i;
        while (i < n && texto[i] != '"')
            i += texto[i] == '\\' ? 2 : 1;
        ++i;
    };
    espacos();
    ++i;  // '{', the parser above has checked it
    for (;;) {
        espacos();
        if (i >= n || texto[i] == '}')
            break;
        const qsizetype inicioChave = i;
        pulaTexto();
        const QString chave = textoValorJson(texto.mid(inicioChave, i - inicioChave));
        espacos();
        ++i;  // ':'
        espacos();
        const qsizetype inicioValor = i;
        int profundidade = 0;
        while (i < n) {
            const char c = texto[i];
            if (c == '"') {
                pulaTexto();
                if (profundidade == 0)
                    break;
                continue;
            }
            if (c == '{' || c == '[')
                ++profundidade;
            else if (c == '}' || c == ']') {
                if (profundidade == 0)
                    break;
                --profundidade;
                if (profundidade == 0) {
                    ++i;
                    break;
                }
            } else if (c == ',' && profundidade == 0)
                break;
            ++i;
        }
        membros.emplace_back(chave, textoValorJson(texto.mid(inicioValor, i - inicioValor).trimmed()));
        espacos();
        if (i < n && texto[i] == ',')
            ++i;
    }
    return membros;
}

std::optional<Decimal> percentualIBPT(const QString& texto)
{
    const QString t = texto.trimmed();
    std::optional<Decimal> v = Decimal::parseSql(t);
    if (!v)
        v = Decimal::parseBrazilian(t);
    if (!v)
        return std::nullopt;
    return Arredonda(*v, 2);
}

QDate dataIBPT(const QString& texto)
{
    const QString t = texto.trimmed();
    for (const char* formato : {"dd/MM/yyyy", "yyyy-MM-dd", "dd.MM.yyyy"}) {
        const QDate d = QDate::fromString(t.left(10), QLatin1String(formato));
        if (d.isValid())
            return d;
    }
    return {};
}

bool soDigitos(const QString& t)
{
    if (t.isEmpty())
        return false;
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// The answer reduced to plain ASCII before it is read (characters outside
// it become "?"), as the codes and numbers it carries are.
QByteArray asciiIBPT(const QByteArray& corpo)
{
    QByteArray saida;
    const QString texto = QString::fromUtf8(corpo);
    saida.reserve(texto.size());
    for (QChar c : texto)
        saida.append(c.unicode() < 128 ? char(c.unicode()) : '?');
    return saida;
}

// Runs a request off the GUI thread; the caller's thread keeps serving
// its events (the progress window repaints) until the answer is there.
template <typename Funcao>
auto foraDaTelaIBPT(Funcao&& funcao)
{
    auto futuro = std::async(std::launch::async, std::forward<Funcao>(funcao));
    QCoreApplication* app = QCoreApplication::instance();
    const bool principal = app && QThread::currentThread() == app->thread();
    while (futuro.wait_for(std::chrono::milliseconds(principal ? 20 : 200)) != std::future_status::ready)
        if (principal)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    return futuro.get();
}

struct LinhaIBPT {
    QString codigo, ex, uf;
    char tabela = '0';
    Decimal nacional, importado;
    std::optional<Decimal> estadual, municipal;
    bool respondida = false;
};

bool exConfere(const LinhaIBPT& linha, const QString& exResposta)
{
    const QString ex = exResposta.trimmed();
    if (!ex.isEmpty() && ex != QLatin1String("0"))
        return linha.ex == ex;
    return linha.ex.isEmpty();
}

void avisoIndisponivelIBPT(const ConfiguracaoIBPT& cfg)
{
    platform::ui::messageBox(QStringLiteral("O serviço do IBPT está indisponível no momento. Para mais informações consulte o "
                                            "site que será aberto a seguir."),
                             Icon::Error);
    if (!cfg.site.trimmed().isEmpty())
        shared::openDesktopUrl(QUrl(cfg.site.trimmed()));
    throw platform::SilentAbort{};
}

void TestaServicoIBPT(const ConfiguracaoIBPT& cfg, const RequisicaoIBPT& requisicao)
{
    const QString endereco = EnderecoIBPT(cfg, QStringLiteral("/api/v1/produtos"), ConsultaTesteIBPT(cfg));
    const platform::net::HttpResult r = foraDaTelaIBPT([&] { return requisicao(endereco, cfg.segundosLimite); });
    if (r.completed) {
        // Any other refusal (the sample code unknown, say) lets the update go on.
        if (r.status == 503)
            avisoIndisponivelIBPT(cfg);
        return;
    }
    const QString falha = r.error.toLower();
    if (falha.contains(QLatin1String("timed out")) || falha.contains(QLatin1String("timeout")))
        avisoIndisponivelIBPT(cfg);
    platform::ui::refuse(QStringLiteral("Ocorreram problemas na comunicação com o webservice do IBPT: ") + r.error, Icon::Error);
}

// Takes the run's lock row; another workstation's run holding it refuses.
void tomaTravaIBPT(Transaction& trava)
{
    try {
        if (exec(trava, QStringLiteral("update SIS_TRAVA_IBPT set DH_INICIO = current_timestamp where NM_TRAVA = 'IBPT'")) == 0)
            exec(trava, QStringLiteral("insert into SIS_TRAVA_IBPT (NM_TRAVA, DH_INICIO) values ('IBPT', current_timestamp)"));
    } catch (const DatabaseError& e) {
        if (!e.isLockConflict() && !e.isUpdateConflict() && !e.isUniqueViolation())
            throw;
        platform::ui::refuse(QStringLiteral("A tabela de impostos do IBPT já está sendo atualizada em outra estação. Aguarde o "
                                            "fim dessa atualização."),
                             Icon::Error);
    }
}

std::vector<LinhaIBPT> MontaListaCodigosNCMNBS(Transaction& tr)
{
    const int empresa = platform::db::scalarOr<int>(
        tr, QStringLiteral("select first 1 pe.id_pessoa from cad_pessoa pe where pe.ct_empresa = 'S' order by pe.id_pessoa"), {},
        0);
    const QString uf = empresa == 0 ? QString() : RetornaUFEnderecoPorTipo(empresa, QStringLiteral("st_fatura")).trimmed();
    std::vector<LinhaIBPT> linhas;
    for (Rows r = open(tr, QStringLiteral("select cp.ds_codigo_ipi, cp.cd_ex_tipi from cad_produto cp where cp.st_venda = 'S' "
                                          "and cp.ds_codigo_ipi is not null group by cp.ds_codigo_ipi, cp.cd_ex_tipi"));
         !r.eof(); r.next()) {
        LinhaIBPT l;
        l.codigo = r[0].asString().trimmed();
        l.ex = r[1].asString().trimmed();
        l.uf = uf;
        l.tabela = '0';
        linhas.push_back(l);
    }
    for (Rows r = open(tr, QStringLiteral("select ts.cd_nbs from tab_servico ts where ts.cd_nbs is not null group by ts.cd_nbs"));
         !r.eof(); r.next()) {
        LinhaIBPT l;
        l.codigo = r[0].asString().trimmed();
        l.uf = uf;
        l.tabela = '1';
        linhas.push_back(l);
    }
    return linhas;
}

// Replaces the products and services rows of TAB_NCM_NBS by the pass's
// rows, their Simples Nacional percentages carried over, and stores the
// version key and validity when an answer carried them: one unit.
void GravaTabelaIBPT(Database& db, const std::vector<LinhaIBPT>& linhas, const QString& chave, const QDate& vigencia)
{
    Transaction tr(&db, Transaction::EndAction::Rollback);
    for (const LinhaIBPT& l : linhas)
        exec(tr,
             QStringLiteral("insert into TMP_NCM_NBS_IBPT (CD_NCM_NBS, CD_EX_TIPI, CD_TABELA, PO_ALIQ_NAC, PO_ALIQ_IMP, "
                            "PO_ALIQ_EST, PO_ALIQ_MUN, SG_ESTADO) values (:codigo, :ex, :tabela, :nac, :imp, :est, :mun, :uf)"),
             {{"codigo", l.codigo},
              {"ex", l.ex.isEmpty() ? QVariant() : QVariant(l.ex)},
              {"tabela", QString(QLatin1Char(l.tabela))},
              {"nac", dec(l.nacional)},
              {"imp", dec(l.importado)},
              {"est", l.estadual ? dec(*l.estadual) : QVariant()},
              {"mun", l.municipal ? dec(*l.municipal) : QVariant()},
              {"uf", l.uf.isEmpty() ? QVariant() : QVariant(l.uf)}});
    exec(tr, QStringLiteral("update TMP_NCM_NBS_IBPT w set w.PO_ALIQ_SIMPLES_NAC = (select max(o.PO_ALIQ_SIMPLES_NAC) from "
                            "TAB_NCM_NBS o where o.CD_NCM_NBS = w.CD_NCM_NBS and o.CD_TABELA = w.CD_TABELA and "
                            "Coalesce(o.CD_EX_TIPI, '') = Coalesce(w.CD_EX_TIPI, ''))"));
    exec(tr, QStringLiteral("delete from TAB_NCM_NBS where CD_TABELA in ('0', '1')"));
    exec(tr, QStringLiteral("insert into TAB_NCM_NBS (ID_NCM_NBS, CD_NCM_NBS, CD_EX_TIPI, CD_TABELA, PO_ALIQ_NAC, PO_ALIQ_IMP, "
                            "PO_ALIQ_EST, PO_ALIQ_MUN, SG_ESTADO, PO_ALIQ_SIMPLES_NAC) select next value for GEN_TAB_NCM_NBS_ID, "
                            "CD_NCM_NBS, CD_EX_TIPI, CD_TABELA, PO_ALIQ_NAC, PO_ALIQ_IMP, PO_ALIQ_EST, PO_ALIQ_MUN, SG_ESTADO, "
                            "PO_ALIQ_SIMPLES_NAC from TMP_NCM_NBS_IBPT"));
    if (!chave.isEmpty() && vigencia.isValid())
        exec(tr, QStringLiteral("update TAB_PARAMETRO set CD_CHAVE_IBPT = :chave, DT_FINAL_IBPT = :vigencia"),
             {{"chave", chave}, {"vigencia", vigencia}});
    tr.commit();
}

}  // namespace

ConfiguracaoIBPT LeConfiguracaoIBPT(Transaction& tr)
{
    ConfiguracaoIBPT cfg;
    cfg.endereco = shared::settingValue(QStringLiteral("IBPT/Endereco")).trimmed();
    cfg.cnpj = shared::settingValue(QStringLiteral("IBPT/CNPJ")).trimmed();
    cfg.site = shared::settingValue(QStringLiteral("IBPT/Site")).trimmed();
    const QString guardado = platform::db::scalarOr<QString>(
        tr, QStringLiteral("select DS_TOKEN_IBPT from tab_parametro where ID_PARAMETRO = 1"), {}, QString());
    cfg.token = shared::decifraSegredo(guardado.trimmed()).trimmed();
    return cfg;
}

QString ConsultaProdutoIBPT(const ConfiguracaoIBPT& cfg, const QString& codigo, const QString& uf, const QString& ex)
{
    return parametrosConsultaIBPT({{QStringLiteral("token"), cfg.token},
                                   {QStringLiteral("cnpj"), cfg.cnpj},
                                   {QStringLiteral("codigo"), codigo},
                                   {QStringLiteral("uf"), uf},
                                   {QStringLiteral("ex"), ex.trimmed().isEmpty() ? QStringLiteral("0") : ex.trimmed()},
                                   {QStringLiteral("descricao"), QStringLiteral("IBPT")},
                                   {QStringLiteral("UnidadeMedida"), QStringLiteral("UN")},
                                   {QStringLiteral("gtin"), QStringLiteral("0")},
                                   {QStringLiteral("valor"), QStringLiteral("0")}});
}

QString ConsultaServicoIBPT(const ConfiguracaoIBPT& cfg, const QString& codigo, const QString& uf)
{
    return parametrosConsultaIBPT({{QStringLiteral("token"), cfg.token},
                                   {QStringLiteral("cnpj"), cfg.cnpj},
                                   {QStringLiteral("codigo"), codigo},
                                   {QStringLiteral("uf"), uf},
                                   {QStringLiteral("descricao"), QStringLiteral("IBPT")},
                                   {QStringLiteral("UnidadeMedida"), QStringLiteral("UN")},
                                   {QStringLiteral("valor"), QStringLiteral("0")}});
}

QString ConsultaTesteIBPT(const ConfiguracaoIBPT& cfg)
{
    return parametrosConsultaIBPT({{QStringLiteral("token"), cfg.token},
                                   {QStringLiteral("cnpj"), cfg.cnpj},
                                   {QStringLiteral("codigo"), QStringLiteral("3402.90.90")},
                                   {QStringLiteral("uf"), QStringLiteral("PR")},
                                   {QStringLiteral("ex"), QStringLiteral("0")},
                                   {QStringLiteral("descricao"), QStringLiteral("TESTE")},
                                   {QStringLiteral("unidadeMedida"), QStringLiteral("UN")},
                                   {QStringLiteral("valor"), QStringLiteral("0")},
                                   {QStringLiteral("gtin"), QStringLiteral("0")}});
}

QString EnderecoIBPT(const ConfiguracaoIBPT& cfg, const QString& caminho, const QString& consulta)
{
    QString base = cfg.endereco.trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    if (!base.contains(QLatin1String("://")))
        base.prepend(QStringLiteral("https://"));
    return base + caminho + QLatin1Char('?') + consulta;
}

std::optional<RespostaIBPT> LeRespostaIBPT(const QByteArray& corpo, bool servico)
{
    const auto membros = membrosEmOrdemIBPT(asciiIBPT(corpo));
    if (!membros || membros->empty())
        return std::nullopt;
    const auto& m = *membros;
    const std::size_t lidos = servico ? 11 : 12;
    if (m.size() < lidos)
        return std::nullopt;
    const auto valor = [&](std::size_t posicao) { return m[posicao].second.trimmed(); };
    RespostaIBPT r;
    r.codigo = valor(0);
    if (!soDigitos(r.codigo))
        return std::nullopt;
    if (servico) {
        r.tipo = valor(3);
        if (r.tipo.compare(QLatin1String("NBS"), Qt::CaseInsensitive) == 0)
            r.tipo = QStringLiteral("1");
    } else {
        r.ex = valor(2);
        r.tipo = valor(8);
    }
    bool inteiro = false;
    r.tipo.toInt(&inteiro);
    if (!inteiro)
        return std::nullopt;
    const auto nac = percentualIBPT(valor(4));
    const auto est = percentualIBPT(valor(5));
    const auto imp = percentualIBPT(valor(servico ? 7 : 6));
    const auto mun = percentualIBPT(valor(servico ? 6 : 7));
    if (!nac || !est || !imp || !mun)
        return std::nullopt;
    r.nacional = *nac;
    r.estadual = *est;
    r.importado = *imp;
    r.municipal = *mun;
    r.vigencia = dataIBPT(valor(servico ? 9 : 10));
    r.chave = valor(servico ? 10 : 11);
    return r;
}

QString FormataCodigoNCMNBS(const QString& codigo, const QString& tipo)
{
    const int largura = tipo == QLatin1String("0") ? 8 : 9;
    QString c = codigo.size() >= largura ? codigo.right(largura) : codigo.rightJustified(largura, QLatin1Char('0'));
    if (largura == 8)
        return c.mid(0, 4) + QLatin1Char('.') + c.mid(4, 2) + QLatin1Char('.') + c.mid(6, 2);
    return c.mid(0, 1) + QLatin1Char('.') + c.mid(1, 4) + QLatin1Char('.') + c.mid(5, 2) + QLatin1Char('.') + c.mid(7, 2);
}

platform::net::HttpResult RequisicaoPadraoIBPT(const QString& endereco, int segundosLimite)
{
    platform::net::HttpOptions opcoes = shared::webOptions();
    opcoes.timeoutSeconds = segundosLimite;
    return platform::net::httpRequest(QStringLiteral("GET"), endereco, {}, {}, {QByteArrayLiteral("Accept: application/json, */*")},
                                      opcoes);
}

int QuantidadeCodigosSemAliquota(Transaction& tr)
{
    return platform::db::scalarOr<int>(
        tr, QStringLiteral("select count(*) from tab_ncm_nbs tnn where Coalesce(tnn.po_aliq_nac, 0) = 0"), {}, 0);
}

namespace {

// Without the web service (no token, address or account set) the list of
// codes is made all the same: the codes of the products for sale and of the
// services missing from the table are added with no rates, the rows there
// and the rates typed on them kept, and the register opened on the codes
// without rates, where they are typed. One unit.
ResultadoAtualizacaoIBPT ListaCodigosSemServicoIBPT(Database& db, const std::function<void()>& mostraSemAliquota)
{
    Transaction trava(&db, Transaction::EndAction::Rollback);
    tomaTravaIBPT(trava);
    ResultadoAtualizacaoIBPT resultado;
    int incluidos = 0;
    {
        Transaction tr(&db, Transaction::EndAction::Rollback);
        const std::vector<LinhaIBPT> linhas = MontaListaCodigosNCMNBS(tr);
        for (const LinhaIBPT& l : linhas) {
            const QString tabela(QLatin1Char(l.tabela));
            if (platform::db::exists(tr,
                                     QStringLiteral("select 1 from TAB_NCM_NBS where CD_NCM_NBS = :codigo and CD_TABELA = :tabela"
                                                    " and Coalesce(CD_EX_TIPI, '') = :ex"),
                                     {{"codigo", l.codigo}, {"tabela", tabela}, {"ex", l.ex}}))
                continue;
            exec(tr,
                 QStringLiteral("insert into TAB_NCM_NBS (ID_NCM_NBS, CD_NCM_NBS, CD_EX_TIPI, CD_TABELA, PO_ALIQ_NAC, PO_ALIQ_IMP, "
                                "SG_ESTADO) values (next value for GEN_TAB_NCM_NBS_ID, :codigo, :ex, :tabela, 0, 0, :uf)"),
                 {{"codigo", l.codigo},
                  {"ex", l.ex.isEmpty() ? QVariant() : QVariant(l.ex)},
                  {"tabela", tabela},
                  {"uf", l.uf.isEmpty() ? QVariant() : QVariant(l.uf)}});
            ++incluidos;
        }
        tr.commit();
        resultado.codigos = int(linhas.size());
    }
    trava.rollback();
    Transaction leitura(&db, Transaction::EndAction::Rollback);
    for (Rows r = open(leitura, QStringLiteral("select cd_ncm_nbs from tab_ncm_nbs where Coalesce(po_aliq_nac, 0) = 0"
                                               " order by cd_tabela, cd_ncm_nbs"));
         !r.eof(); r.next())
        resultado.semAliquota << r[0].asString().trimmed();
    resultado.erroCodigo = !resultado.semAliquota.isEmpty();
    QString texto = QStringLiteral("O webservice do IBPT não está configurado (o token em Arquivo > Configurações Gerais, aba \"5. "
                                   "Documentos Fiscais\", \"5C. Importação de XML\", campo \"Token do IBPT\"; o endereço e o CNPJ "
                                   "da conta, IBPT/Endereco e IBPT/CNPJ, no arquivo de configuração) e as alíquotas não foram "
                                   "buscadas no site do IBPT. A lista dos códigos NCM e NBS dos produtos e serviços foi montada: %1 "
                                   "código(s) incluído(s), os demais mantidos com as alíquotas que já tinham.")
                        .arg(incluidos);
    if (!resultado.semAliquota.isEmpty())
        texto += QStringLiteral(" Informe a seguir, no registro \"Impostos do IBPT\", as alíquotas dos %1 código(s) sem elas, "
                                "conforme a tabela do IBPT.")
                     .arg(resultado.semAliquota.size());
    platform::ui::messageBox(texto, Icon::Warning);
    if (!resultado.semAliquota.isEmpty() && mostraSemAliquota)
        mostraSemAliquota();
    return resultado;
}

}  // namespace

ResultadoAtualizacaoIBPT AtualizaTabelaIBPT(Database& db, const ConfiguracaoIBPT& cfg, const std::function<void()>& mostraSemAliquota,
                                            const RequisicaoIBPT& requisicao)
{
    if (cfg.endereco.isEmpty() || cfg.token.isEmpty() || cfg.cnpj.isEmpty())
        return ListaCodigosSemServicoIBPT(db, mostraSemAliquota);
    struct Progresso {
        Progresso() { MostraProgressoGeral(); }
        ~Progresso() { FechaProgressoGeral(); }
    } progresso;
    IniciaProgressoGeral(QStringLiteral("Aguarde..."), QStringLiteral("Atualizando tabela do IBPT"), QString(), 1, 5);

    Transaction trava(&db, Transaction::EndAction::Rollback);
    tomaTravaIBPT(trava);

    TestaServicoIBPT(cfg, requisicao);
    IncrementaProgressoGeral();

    std::vector<LinhaIBPT> linhas;
    {
        Transaction leitura(&db, Transaction::EndAction::Rollback);
        linhas = MontaListaCodigosNCMNBS(leitura);
    }
    IncrementaProgressoGeral();
    IncrementaProgressoGeral();

    ResultadoAtualizacaoIBPT resultado;
    QString chave;
    QDate vigencia;
    for (const LinhaIBPT& pedido : std::vector<LinhaIBPT>(linhas)) {
        const bool servico = pedido.tabela != '0';
        const QString endereco =
            servico ? EnderecoIBPT(cfg, QStringLiteral("/api/v1/servicos"), ConsultaServicoIBPT(cfg, pedido.codigo, pedido.uf))
                    : EnderecoIBPT(cfg, QStringLiteral("/api/v1/produtos"),
                                   ConsultaProdutoIBPT(cfg, pedido.codigo, pedido.uf, pedido.ex));
        const platform::net::HttpResult r = foraDaTelaIBPT([&] { return requisicao(endereco, cfg.segundosLimite); });
        if (!r.completed || r.status < 200 || r.status > 299) {
            resultado.erroCodigo = true;
            continue;
        }
        const std::optional<RespostaIBPT> resposta = LeRespostaIBPT(r.body, servico);
        if (!resposta) {
            resultado.erroCodigo = true;
            continue;
        }
        const QString codigo = FormataCodigoNCMNBS(resposta->codigo, resposta->tipo);
        const QString ex = servico ? QString() : resposta->ex;
        for (LinhaIBPT& l : linhas)
            if (l.codigo == codigo && exConfere(l, ex)) {
                l.nacional = resposta->nacional;
                l.estadual = resposta->estadual;
                l.municipal = resposta->municipal;
                l.importado = resposta->importado;
                l.respondida = true;
            }
        // Only the first answer that carries both sets them.
        if (chave.isEmpty() && !resposta->chave.isEmpty() && resposta->vigencia.isValid()) {
            chave = resposta->chave;
            vigencia = resposta->vigencia;
        }
    }
    GravaTabelaIBPT(db, linhas, chave, vigencia);
    IncrementaProgressoGeral();
    trava.rollback();

    resultado.codigos = int(linhas.size());
    resultado.chaveGravada = !chave.isEmpty();
    for (const LinhaIBPT& l : linhas)
        if (l.nacional.isZero())
            resultado.semAliquota << l.codigo;
    FechaProgressoGeral();
    if (!resultado.erroCodigo) {
        platform::ui::messageBox(QStringLiteral("Atualização feita com sucesso!"), Icon::Warning);
        return resultado;
    }
    platform::ui::messageBox(QStringLiteral("Alguns códigos NCM e/ou NBS não foram encontrados no site do IBPT e ficaram sem as "
                                            "alíquotas de impostos. Verifique a seguir a lista destes códigos."),
                             Icon::Warning);
    Transaction leitura(&db, Transaction::EndAction::Rollback);
    if (QuantidadeCodigosSemAliquota(leitura) > 0 && mostraSemAliquota)
        mostraSemAliquota();
    return resultado;
}

}  // namespace fiscal

namespace fiscal {

QString SqlTabelaCodigosNCMNBS() { return QStringLiteral("select * from TAB_NCM_NBS order by cd_tabela, cd_ncm_nbs, cd_ex_tipi"); }

QString DescricaoTabelaNCMNBS(int tabela)
{
    switch (tabela) {
    case 0:
        return QStringLiteral("Produtos");
    case 1:
        return QStringLiteral("Serviços");
    case 2:
        return QStringLiteral("Serviços LC116");
    default:
        return {};
    }
}

}  // namespace fiscal
