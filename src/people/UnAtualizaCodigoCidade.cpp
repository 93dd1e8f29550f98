#include "people/UnAtualizaCodigoCidade.h"

#include "people/UnEnderecoPessoa.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

#include <QList>

namespace people {

using platform::db::Rows;
using platform::db::Transaction;

namespace {

// Only the letters a-z become upper case; anything else stays as it is.
QString maiusculasAZCodigoCidade(const QString& texto)
{
    QString r = texto;
    for (QChar& c : r)
        if (c.unicode() >= u'a' && c.unicode() <= u'z')
            c = QChar(char16_t(c.unicode() - 32));
    return r;
}

}  // namespace

ResultadoCodigoCidade AtualizaCodigosMunicipio(BancoMunicipios& municipios, const std::function<void(int, int)>& passo)
{
    ResultadoCodigoCidade resultado;
    if (BancoMunicipios::arquivoAusente()) {
        platform::ui::showWarning(QStringLiteral("Não foi encontrado o arquivo MunicipiosIBGE.FDB"));
        return resultado;
    }
    if (!municipios.conecta())
        return resultado;
    resultado.executado = true;
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    struct Cidade {
        QString nome, uf;
    };
    QList<Cidade> cidades;
    for (Rows r = platform::db::stream(tr, QStringLiteral("select nm_cidade, sg_estado from tab_cidade"
                                                          " where cd_municipio is null order by id_cidade"));
         !r.eof(); r.next())
        cidades.append({r[0].asString().trimmed(), r[1].asString().trimmed()});
    int posicao = 0;
    for (const Cidade& c : cidades) {
        const QString codigo = municipios.codigoPorNome(maiusculasAZCodigoCidade(ReduzParaASCII(c.nome.toUpper())), c.uf);
        if (!codigo.isEmpty()) {
            const int tocadas = platform::db::exec(
                tr, QStringLiteral("update tab_cidade set cd_municipio = :codigo where lower(nm_cidade) = lower(cast(:nome as varchar(60)))"
                               " and sg_estado = :uf"),
                {{QStringLiteral("codigo"), codigo.toInt()},
                 {QStringLiteral("nome"), c.nome},
                 {QStringLiteral("uf"), c.uf}});
            tr.commitWork();
            if (tocadas > 0)
                ++resultado.atualizadas;
        }
        if (passo)
            passo(++posicao, int(cidades.size()));
    }
    resultado.restantes =
        platform::db::scalarOr<int>(tr, QStringLiteral("select count(id_cidade) from tab_cidade where cd_municipio is null"), {}, 0);
    tr.commit();
    return resultado;
}

QString MensagemCodigosMunicipio(const ResultadoCodigoCidade& resultado)
{
    QString texto = QStringLiteral("Importação efetuada com sucesso !\nQtde de cidades atualizadas %1.\n").arg(resultado.atualizadas);
    if (resultado.restantes != 0)
        texto += QStringLiteral("Restaram %1 cidades sem o código do IBGE.\nPreencher diretamente na tabela de Cidades.")
                     .arg(resultado.restantes);
    else
        texto += QStringLiteral("Todas as cidades estão com o código do IBGE preenchido.");
    return texto;
}

}  // namespace people
