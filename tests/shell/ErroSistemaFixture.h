#pragma once

// The database whose engine texts the error classification is tested on,
// shared by the rules' tests and the screen's.

#include "platform/core/Messages.h"
#include "platform/db/Error.h"
#include "platform/db/Query.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

namespace {

namespace ui = platform::ui;
using platform::db::DatabaseError;
using platform::db::Query;

enum class Kind { Expected, Restart, Unclassified };

const QString kRestart = QStringLiteral("Ocorreu uma falha inesperada e para proteger seus dados, a aplicação precisa ser reiniciada.");
const QString kRelatorio = QStringLiteral(
    "Um relatório do erro foi enviado automaticamente para a equipe de suporte da quorvel. Pedimos desculpas pelo "
    "transtorno. Por favor, reinicie o sistema e tente novamente.");
const QString kRelatorioNaoEnviado = QStringLiteral(
    "O relatório do erro não pôde ser enviado para a equipe de suporte da quorvel: informe a ela o código do erro. Pedimos "
    "desculpas pelo transtorno. Por favor, reinicie o sistema e tente novamente.");
const QString kGenerico = QStringLiteral("Ocorreu um problema que não pode ser tratado automaticamente pelo sistema");
const QString kJaExiste = QStringLiteral(" que você está tentando cadastrar já existe no sistema.");
const QString kChaveDuplicada = QStringLiteral(
    "Não foi possível salvar: já existe um registro com este código ou chave, possivelmente gravado ao mesmo tempo por outro usuário");
const QString kSolucaoChaveDuplicada =
    QStringLiteral("Os dados digitados continuam na tela. Confira os códigos informados e clique em Salvar novamente.");
const QString kRegistroAlterado = QStringLiteral("O registro foi alterado por outro usuário. Atualize o registro antes de salvar.");
const QString kSolucaoRegistroAlterado = QStringLiteral(
    "Os dados digitados continuam na tela. Anote-os, clique em Cancelar para ler o registro como o outro usuário o gravou e "
    "repita a sua alteração.");

class ErroSistemaTest : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        auto& c = shared::mainConnection();
        Query q(&c.IBDezeridi, &c.IBTransaction);
        for (const char* sql : {
                 "create table T_ERRO_GRUPO (ID integer not null primary key)",
                 "create table T_ERRO_ITEM (ID integer not null primary key, NM_ITEM varchar(30) not null, "
                 "ID_GRUPO integer references T_ERRO_GRUPO)",
                 "create unique index NOME_DO_ITEM_UNQ1 on T_ERRO_ITEM (NM_ITEM)",
                 "create table T_ERRO_PAR (CD_SERIE integer, NO_NOTA integer)",
                 "create unique index SERIE_NOTA_UNQ1 on T_ERRO_PAR (CD_SERIE, NO_NOTA)",
             }) {
            q.setSql(QString::fromLatin1(sql));
            q.exec();
            c.IBTransaction.commit();
        }
        for (const char* sql : {"insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO) values ('SP', 'Sao Paulo', 2)", "insert into T_ERRO_GRUPO values (1)",
                                "insert into T_ERRO_ITEM values (1, 'Caneta', 1)"}) {
            q.setSql(QString::fromLatin1(sql));
            q.exec();
        }
        c.IBTransaction.commit();
    }

    // The engine's own text for a statement that fails; nothing is kept.
    static QString engineText(const char* sql)
    {
        auto& c = shared::mainConnection();
        Query q(&c.IBDezeridi, &c.IBTransaction);
        QString text;
        try {
            q.setSql(QString::fromLatin1(sql));
            if (QString::fromLatin1(sql).startsWith(QLatin1String("select")))
                q.open();
            else
                q.exec();
        } catch (const DatabaseError& e) {
            text = e.message();
        }
        c.IBTransaction.rollback();
        return text;
    }

    // A row held by another workstation, then changed here.
    QString lockConflictText()
    {
        platform::db::Database db;
        platform::db::Transaction tr;
        db.setDatabaseName(databasePath());
        db.setOptions({});
        db.setDefaultTransaction(&tr);
        Query outra(&db, &tr);
        outra.setSql(QStringLiteral("update T_ERRO_ITEM set NM_ITEM = 'Lápis' where ID = 1"));
        outra.exec();
        const QString text = engineText("update T_ERRO_ITEM set NM_ITEM = 'Borracha' where ID = 1");
        tr.rollback();
        db.disconnect();
        return text;
    }
};

}  // namespace
