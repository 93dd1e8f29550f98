/*
 * Reads a person for copying, warns when a chosen name is already in use, and makes the copy in
 * cad_pessoa. The warnings are only returned: DuplicaPessoa does not check the names itself, so a
 * caller that wants them asks first. The statements here run on IBT_Gen of the shared connection,
 * and DuplicaPessoa is the one that commits it.
 */
#include "people/UnDuplicarPessoa.h"
#include "shared/UnDatas.h"

#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncoes.h"

#include <QDateTime>
#include <QVariant>

using platform::db::Params;

namespace people {

namespace {

int contaPessoas(const char* coluna, const QString& valor)
{
    // A column name cannot be a bound parameter, so coluna is pasted into the SQL text: pass only
    // literals from the code, never typed text.
    auto& c = shared::mainConnection();
    return platform::db::scalarOr<int>(
        c.IBT_Gen, QStringLiteral("select count(*) from cad_pessoa where %1 = :valor").arg(QString::fromLatin1(coluna)),
        {{QStringLiteral("valor"), valor}}, 0);
}

}  // namespace

PessoaParaCopia LePessoaParaCopia(int idPessoa)
{
    auto& c = shared::mainConnection();
    const platform::db::Rows r = platform::db::firstRow(
        c.IBT_Gen,
        QStringLiteral("select NM_PESSOA, NM_PESQUISA, NO_CNPJ_CPF, TP_PESSOA from cad_pessoa where ID_PESSOA = :id"),
        {{QStringLiteral("id"), idPessoa}});
    PessoaParaCopia p;
    // An unknown key gives the default struct, with juridica false, so the caller cannot tell it
    // from a person whose fields are all blank.
    if (r.eof())
        return p;
    p.nome = r["NM_PESSOA"].asString();
    p.nomeReduzido = r["NM_PESQUISA"].asString();
    p.documento = r["NO_CNPJ_CPF"].asString().trimmed();
    p.juridica = r["TP_PESSOA"].asString().trimmed() == QLatin1String("J");
    return p;
}

QStringList AvisosDuplicidadeCopia(const QString& nome, const QString& nomeReduzido, bool pessoaJuridica)
{
    QStringList avisos;
    if (contaPessoas("NM_PESSOA", nome.trimmed()) > 0)
        avisos << (pessoaJuridica ? QStringLiteral("Razão Social já cadastrada")
                                  : QStringLiteral("Nome Completo já cadastrado"));
    if (contaPessoas("NM_PESQUISA", nomeReduzido.trimmed()) > 0)
        avisos << (pessoaJuridica ? QStringLiteral("Nome Fantasia já cadastrado")
                                  : QStringLiteral("Nome Reduzido já cadastrado"));
    return avisos;
}

ResultadoCopia DuplicaPessoa(int idPessoa, const QString& nome, const QString& nomeReduzido,
                             const QString& documento, int idUsuario)
{
    auto& c = shared::mainConnection();
    ResultadoCopia r;
    // Key and code are drawn before the copy because the procedure takes both, and the update
    // below finds the new row by this key.
    r.novoId = GeraIDProcedure(QStringLiteral("SP_GEN_CAD_PESSOA_ID_PESSOA"));
    r.codigo = ProximoCodigoPessoa();

    platform::db::exec(c.IBT_Gen, QStringLiteral("execute procedure DUPLICA_PESSOA(:origem, :novo, :codigo)"),
                       {{QStringLiteral("origem"), idPessoa}, {QStringLiteral("novo"), r.novoId}, {QStringLiteral("codigo"), r.codigo}});

    QString sql = QStringLiteral("update cad_pessoa set id_log_inc = :usuario, dh_log_inc = :agora, id_log = null,"
                                 " dh_log = null, dt_cadastro = :hoje");
    // Each optional column adds its placeholder here and its value further down under the same
    // test; change both together, or placeholders and values no longer match.
    if (!nomeReduzido.trimmed().isEmpty())
        sql += QStringLiteral(", nm_pesquisa = :reduzido");
    if (!nome.trimmed().isEmpty())
        sql += QStringLiteral(", nm_pessoa = :nome");
    sql += QStringLiteral(", NO_CNPJ_CPF = :documento where id_pessoa = :id");
    const QDateTime agora = shared::agoraEmpresa();
    Params valores{{QStringLiteral("usuario"), idUsuario}, {QStringLiteral("agora"), agora}, {QStringLiteral("hoje"), agora.date()}};
    if (!nomeReduzido.trimmed().isEmpty())
        valores.emplace_back(QStringLiteral("reduzido"), nomeReduzido.trimmed());
    if (!nome.trimmed().isEmpty())
        valores.emplace_back(QStringLiteral("nome"), nome.trimmed());
    // The document is written in every case: a blank one becomes null, so the copy never keeps the
    // source's number.
    valores.emplace_back(QStringLiteral("documento"), documento.trimmed().isEmpty() ? QVariant() : QVariant(documento.trimmed()));
    valores.emplace_back(QStringLiteral("id"), r.novoId);
    platform::db::exec(c.IBT_Gen, sql, valores);
    c.IBT_Gen.commitWork();
    return r;
}

}  // namespace people
