#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Keys.h"
#include "platform/db/Query.h"

#include <QString>
#include <QStringList>

namespace testsupport {

// The suites' template is the installed database less the installation
// rows of the tables whose rows the suites make themselves (states, cities,
// countries, municipalities, CFOP codes, state kinds, print models and
// their kinds, duplicata models, freight kinds, printer families, accounting items,
// potentials, product types, process phases, account-movement motives, collection situations, the first sale's
// operation types and payment plan, the control panel's
// shortcuts, financial motives and
// their groups, the rights catalogue and its
// grants): each suite's fixture states
// what it relies on. The installed database, as the program's --cria-banco
// makes it, is kept
// beside the template for the suites that check the installation itself.
inline const QStringList& tabelasSemLinhasInstalacao()
{
    static const QStringList tabelas = {
        // The first sale's operation types and cash plan, before the models
        // and motives they name.
        QStringLiteral("TAB_NAT_OPERACAO"), QStringLiteral("TAB_PLANO_PAGTO"),
        QStringLiteral("TAB_MUNICIPIO"),   QStringLiteral("TAB_CIDADE"),       QStringLiteral("TAB_ESTADO"),
        QStringLiteral("TAB_PAIS"),        QStringLiteral("FIX_CFOP"),         QStringLiteral("FIX_ST_ESTADO"),
        QStringLiteral("FIX_MODELO_DOC"),  QStringLiteral("FIX_TP_DOCUMENTO"), QStringLiteral("FIX_TP_FRETE"),
        QStringLiteral("FIX_IMPRESSORA"),  QStringLiteral("FIX_INFORMACAO_CONTABIL"),
        QStringLiteral("FIX_POTENCIAL"),   QStringLiteral("FIX_MODELO_DUP"),   QStringLiteral("TAB_TIPO_PRODUTO"),
        QStringLiteral("FIX_SITUACAO_ORCAMENTO"),  QStringLiteral("TAB_MOTIVO_CONTA"),
        QStringLiteral("TAB_SITUACAO_COBRANCA"), QStringLiteral("SIS_MENU_FAZER"),
        // Motives before their groups.
        QStringLiteral("TAB_MOTIVO_FINANC"), QStringLiteral("TAB_GRUPO_MOTIVO"),
        // Grants before the components they name, components before their screens.
        QStringLiteral("SIS_EVENTO_AUTORIZADO"), QStringLiteral("SIS_COMPONENTE"), QStringLiteral("SIS_FORMULARIO"),
    };
    return tabelas;
}

inline void removeLinhasInstalacao(platform::db::Database& db)
{
    platform::db::Transaction tr(&db);
    platform::db::Query q(&db, &tr);
    for (const QString& tabela : tabelasSemLinhasInstalacao()) {
        q.setSql(QStringLiteral("delete from ") + tabela);
        q.exec();
    }
    tr.commit();
    // Their keys start afresh, as if the installation had made none: a
    // suite's fixture reads the same keys however many rows it installed.
    platform::db::Transaction geradores(&db);
    QStringList nomes;
    for (const QString& tabela : tabelasSemLinhasInstalacao()) {
        try {
            nomes << platform::db::keyGeneratorOf(geradores, tabela);
        } catch (const platform::db::DatabaseError&) {
            // a table keyed otherwise
        }
    }
    geradores.commit();
    // The catalogue's negative keys count down from their own generators.
    nomes << QStringLiteral("GEN_SIS_FORMULARIO_NEG") << QStringLiteral("GEN_SIS_COMPONENTE_NEG");
    for (const QString& gerador : nomes) {
        platform::db::Transaction ddl(&db);
        platform::db::Query reinicia(&db, &ddl);
        reinicia.setSql(QStringLiteral("alter sequence ") + gerador + QStringLiteral(" restart with 0"));
        reinicia.exec();
        ddl.commit();
    }
}

// "template.fdb" -> "template-instalado.fdb", in the same folder.
inline QString caminhoInstalado(const QString& caminhoTemplate)
{
    QString base = caminhoTemplate;
    if (base.endsWith(QLatin1String(".fdb"), Qt::CaseInsensitive))
        base.chop(4);
    return base + QStringLiteral("-instalado.fdb");
}

}  // namespace testsupport
