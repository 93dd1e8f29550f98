/*
 * Supplies the people register with its SQL and with the rows of its contacts and addresses panel.
 * The panel queries run on the caller's transaction and are copied into plain lists by
 * linhasPainel, so the screen holds no open cursor.
 */
#include "people/UnCadastroPessoa.h"

#include "platform/db/Sql.h"

#include <QRegularExpression>
#include <stdexcept>

namespace people {

namespace {

// The column names come from the query and not from a row, so they are filled even when the person
// has no rows. Values keep the order of the select, which lets index i of a row match colunas[i].
QList<QVariantList> linhasPainel(platform::db::Rows r, QStringList* colunas = nullptr)
{
    if (colunas) {
        colunas->clear();
        for (const auto& col : r.query().columns())
            *colunas << col.name;
    }
    QList<QVariantList> out;
    for (; !r.eof(); r.next()) {
        QVariantList l;
        for (int i = 0; i < r.query().fieldCount(); ++i)
            l << r[i].value();
        out << l;
    }
    return out;
}

}  // namespace

QString SqlCadastroPessoas() { return QStringLiteral("select * from CAD_PESSOA\norder by NM_PESQUISA"); }

// Starts with "and", so it has to be added to a statement that already has a where clause.
QString CondicaoPessoa(int idPessoa) { return QStringLiteral(" and id_pessoa = ") + QString::number(idPessoa); }

void MostraSoPessoa(platform::db::DataSet& pessoas, int idPessoa)
{
    // The dataset is closed before its statement is replaced, and the parameter is set after
    // setSql because it belongs to the new text.
    pessoas.close();
    pessoas.setSql(QStringLiteral(" select * from cad_pessoa where id_pessoa = :id_pessoa_unica"));
    pessoas.setParam(QStringLiteral("id_pessoa_unica"), idPessoa);
    pessoas.open();
}

QList<QVariantList> ContatosPainelPessoa(platform::db::Transaction& tr, int idPessoa, const QStringList& colunas)
{
    // Column names go into the statement as text, so each must be a single plain identifier:
    // "NM_CONTATO" passes, while "NM_CONTATO, 1" or an empty name throws before anything is run.
    static const QRegularExpression nome(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
    for (const QString& c : colunas)
        if (!nome.match(c).hasMatch())
            throw std::invalid_argument("not a column name: " + c.toStdString());
    return linhasPainel(platform::db::open(
        tr,
        QStringLiteral("select ") + colunas.join(QStringLiteral(", "))
            + QStringLiteral(" from CAD_CONTATO_PESSOA where ID_PESSOA = :id"
                             " order by ST_CONTATO_COBRANCA desc, ST_CONTATO_COMERCIAL desc, ST_FONE_PRINCIPAL desc,"
                             " ST_FAX_PRINCIPAL desc, ST_EMAIL_PRINCIPAL desc, ST_EMAIL_NFE desc, ID_CONTATO_PESSOA"),
        {{QStringLiteral("id"), idPessoa}}));
}

LinhasPainel EnderecosPainelPessoa(platform::db::Transaction& tr, int idPessoa)
{
    LinhasPainel p;
    // The left join keeps an address whose city is not found, with NM_CIDADE and SG_ESTADO null.
    p.linhas = linhasPainel(
        platform::db::open(tr,
                           QStringLiteral("select e.*, c.NM_CIDADE, c.SG_ESTADO from CAD_END_PESSOA e"
                                          " left join TAB_CIDADE c on c.ID_CIDADE = e.ID_CIDADE where e.ID_PESSOA = :id"
                                          " order by e.ST_FATURA desc, e.ST_ENTREGA desc, e.ST_COBRANCA desc,"
                                          " e.ST_CORRESP desc, e.ID_END_PESSOA"),
                           {{QStringLiteral("id"), idPessoa}}),
        &p.colunas);
    return p;
}

void ExcluiContatoPessoa(platform::db::Transaction& tr, int idContato)
{
    platform::db::exec(tr, QStringLiteral("delete from CAD_CONTATO_PESSOA where ID_CONTATO_PESSOA = :id"),
                       {{QStringLiteral("id"), idContato}});
    // Ends the caller's transaction, so other changes pending on it are committed along with the
    // delete.
    tr.commitWork();
}

}  // namespace people
