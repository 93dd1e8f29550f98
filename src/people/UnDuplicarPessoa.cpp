#include "people/UnDuplicarPessoa.h"

#include "platform/db/Query.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncoes.h"

#include <QDateTime>
#include <QVariant>

using platform::db::Query;

namespace people {

namespace {

int contaPessoas(const char* coluna, const QString& valor)
{
    auto& c = shared::mainConnection();
    Query q(&c.IBDezeridi, &c.IBT_Gen);
    q.setSql(QStringLiteral("select count(*) from cad_pessoa where %1 = :valor").arg(QString::fromLatin1(coluna)));
    q.setParam(QStringLiteral("valor"), valor);
    q.open();
    return q.field(0).asInteger();
}

}  // namespace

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
    r.novoId = GeraIDProcedure(QStringLiteral("SP_GEN_CAD_PESSOA_ID_PESSOA"));
    r.codigo = ProximoCodigoPessoa();

    Query q(&c.IBDezeridi, &c.IBT_Gen);
    q.setSql(QStringLiteral("execute procedure DUPLICA_PESSOA(:origem, :novo, :codigo)"));
    q.setParam(QStringLiteral("origem"), idPessoa);
    q.setParam(QStringLiteral("novo"), r.novoId);
    q.setParam(QStringLiteral("codigo"), r.codigo);
    q.exec();

    QString sql = QStringLiteral("update cad_pessoa set id_log_inc = :usuario, dh_log_inc = :agora, id_log = null,"
                                 " dh_log = null, dt_cadastro = :hoje");
    if (!nomeReduzido.trimmed().isEmpty())
        sql += QStringLiteral(", nm_pesquisa = :reduzido");
    if (!nome.trimmed().isEmpty())
        sql += QStringLiteral(", nm_pessoa = :nome");
    sql += QStringLiteral(", NO_CNPJ_CPF = :documento where id_pessoa = :id");
    Query u(&c.IBDezeridi, &c.IBT_Gen);
    u.setSql(sql);
    const QDateTime agora = QDateTime::currentDateTime();
    u.setParam(QStringLiteral("usuario"), idUsuario);
    u.setParam(QStringLiteral("agora"), agora);
    u.setParam(QStringLiteral("hoje"), agora.date());
    if (!nomeReduzido.trimmed().isEmpty())
        u.setParam(QStringLiteral("reduzido"), nomeReduzido.trimmed());
    if (!nome.trimmed().isEmpty())
        u.setParam(QStringLiteral("nome"), nome.trimmed());
    u.setParam(QStringLiteral("documento"), documento.trimmed().isEmpty() ? QVariant() : QVariant(documento.trimmed()));
    u.setParam(QStringLiteral("id"), r.novoId);
    u.exec();
    c.IBT_Gen.commitRetaining();
    return r;
}

}  // namespace people
