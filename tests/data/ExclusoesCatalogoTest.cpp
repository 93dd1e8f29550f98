// Every delete the program offers by a table's own key, against the
// database's catalogue: each column that holds that key (a foreign key to the
// table or a column of the key's name) is one the delete takes, clears or
// keeps on purpose, as tests/fixtures/exclusoes-catalogo.txt says with its
// reason. A table that a new delete reaches, or a column added later that
// holds a deleted key, fails here until it is settled.
#include "support/Catalogo.h"
#include "support/Referencias.h"
#include "support/TestDatabase.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

QString texto(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

// The primary key column of each table with a single-column key.
std::map<QString, QString> chavesPrimarias()
{
    std::map<QString, QString> chaves;
    const QString lista = testsupport::readValue(QStringLiteral(
        "select list(t || '.' || c, ',') from (select trim(rc.RDB$RELATION_NAME) t, trim(max(s.RDB$FIELD_NAME)) c"
        " from RDB$RELATION_CONSTRAINTS rc join RDB$INDEX_SEGMENTS s on s.RDB$INDEX_NAME = rc.RDB$INDEX_NAME"
        " where rc.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' group by rc.RDB$RELATION_NAME having count(*) = 1)"));
    for (const QString& par : lista.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const qsizetype ponto = par.indexOf(QLatin1Char('.'));
        chaves[par.left(ponto)] = par.mid(ponto + 1);
    }
    return chaves;
}

// The tables the program's code deletes rows of by their own key: the
// statements "delete from T where [alias.]KEY = / in", the delete
// procedures a dataset runs (SP_EXCLUI_...), and the operation's delete.
std::set<QString> tabelasExcluidas(const std::map<QString, QString>& chaves)
{
    std::set<QString> tabelas{QStringLiteral("MOV_NF_COMERCIO")};  // ExcluiOperacao, through its dataset
    static const QRegularExpression exclusao(
        QStringLiteral(R"(delete\s+from\s+(\w+)(?:\s+\w+)?\s+where\s+(?:\w+\.)?(\w+)\s*(?:=|in\b))"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression procedimento(QStringLiteral(R"(execute procedure (SP_EXCLUI_\w+))"),
                                                 QRegularExpression::CaseInsensitiveOption);
    QDirIterator it(testsupport::caminhoFonte("/src"), {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString fonte = texto(it.next());
        for (auto m = exclusao.globalMatch(fonte); m.hasNext();) {
            const auto achado = m.next();
            const QString tabela = achado.captured(1).toUpper();
            const auto chave = chaves.find(tabela);
            if (chave != chaves.end() && chave->second == achado.captured(2).toUpper())
                tabelas.insert(tabela);
        }
        for (auto m = procedimento.globalMatch(fonte); m.hasNext();) {
            // SP_EXCLUI_<name> deletes from MOV_, CAD_ or TAB_<name>.
            const QString nome = m.next().captured(1).toUpper();
            const QString resto = nome.mid(QStringLiteral("SP_EXCLUI_").size());
            QString tabela;
            for (const char* prefixo : {"MOV_", "CAD_", "TAB_"})
                if (chaves.count(QLatin1String(prefixo) + resto))
                    tabela = QLatin1String(prefixo) + resto;
            if (tabela.isEmpty())
                ADD_FAILURE() << nome.toStdString() << ": a delete procedure this test does not know the table of";
            else
                tabelas.insert(tabela);
        }
    }
    // A side table keyed by another table's key (the product's stock row, a
    // line's IBS/CBS row, a work table by product) goes with the owner, the
    // table named for the key: the key's holders are the owner's.
    for (auto t = tabelas.begin(); t != tabelas.end();) {
        const QString nome = chaves.at(*t).mid(3);  // ID_PRODUTO: PRODUTO
        bool lado = false;
        for (const auto& [outra, chave] : chaves)
            lado = lado || (outra != *t && chave == chaves.at(*t) && outra.endsWith(QLatin1Char('_') + nome)
                            && !t->endsWith(QLatin1Char('_') + nome));
        t = lado ? tabelas.erase(t) : std::next(t);
    }
    return tabelas;
}

class ExclusoesCatalogo : public testsupport::DatabaseSuite {};

TEST_F(ExclusoesCatalogo, EveryColumnHoldingADeletedKeyIsSettled)
{
    const std::map<QString, QString> chaves = chavesPrimarias();
    ASSERT_GT(chaves.size(), 100u);
    const std::set<QString> tabelas = tabelasExcluidas(chaves);
    ASSERT_TRUE(tabelas.count(QStringLiteral("MOV_FINANCEIRO")));

    // "TABLE > HOLDER.COLUMN  reason", '#' starts a comment line.
    std::map<QString, QString> resolvidas;
    const QString lista = texto(testsupport::caminhoFonte("/tests/fixtures/exclusoes-catalogo.txt"));
    ASSERT_FALSE(lista.isEmpty()) << "tests/fixtures/exclusoes-catalogo.txt is missing";
    for (const QString& linha : lista.split(QLatin1Char('\n'))) {
        const QString l = linha.trimmed();
        if (l.isEmpty() || l.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype espaco = l.indexOf(QStringLiteral("  "), l.indexOf(QLatin1Char('>')));
        EXPECT_GT(espaco, 0) << l.toStdString() << ": no reason";
        resolvidas[espaco > 0 ? l.left(espaco).simplified() : l] = espaco > 0 ? l.mid(espaco).trimmed() : QString();
    }

    std::set<QString> vistas;
    QStringList faltam;
    for (const QString& tabela : tabelas) {
        const QString chave = chaves.at(tabela);
        for (const QString& coluna : testsupport::colunasComChave(tabela, {chave})) {
            if (coluna == tabela + QLatin1Char('.') + chave)
                continue;
            const QString par = tabela + QStringLiteral(" > ") + coluna;
            // "TABLE > *": the delete's own catalogue test settles them all.
            const QString todas = tabela + QStringLiteral(" > *");
            vistas.insert(resolvidas.count(todas) ? todas : par);
            if (!resolvidas.count(par) && !resolvidas.count(todas))
                faltam << par;
        }
    }
    EXPECT_EQ(faltam, QStringList()) << "columns that hold a deleted key, settled by no line of the list:\n"
                                     << faltam.join(QLatin1Char('\n')).toStdString();
    QStringList sobram;
    for (const auto& [par, motivo] : resolvidas)
        if (!vistas.count(par))
            sobram << par;
    EXPECT_EQ(sobram, QStringList()) << "lines of the list no delete or column needs any more:\n"
                                     << sobram.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
