#include "CorridaPessoas.h"

#include "data/UnDmDezeridi.h"
#include "people/UnRegrasPessoa.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Query.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>

#include <cstdio>

using platform::db::Database;
using platform::db::DataSet;
using platform::db::Query;
using platform::db::Transaction;

namespace corrida {

namespace {

void escreve(const QStringList& campos)
{
    const QByteArray linha = (QStringLiteral("CORRIDA\t") + campos.join(QLatin1Char('\t'))).toUtf8() + '\n';
    std::fwrite(linha.constData(), 1, size_t(linha.size()), stdout);
    std::fflush(stdout);
}

QString umaLinha(QString texto) { return texto.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\t'), QLatin1Char(' ')); }

void abreVazio(DataSet& ds, const char* tabela)
{
    ds.close();
    ds.setSql(QStringLiteral("select * from %1 where ID_PESSOA = -1").arg(QLatin1String(tabela)));
    ds.open();
}

void preenche(DataSet& ds, const QVariantMap& campos)
{
    for (auto it = campos.begin(); it != campos.end(); ++it)
        ds.setFieldValue(it.key(), it.value());
}

}  // namespace

void estacao(const QString& banco, int numero, int salvamentos, std::chrono::seconds duracao)
{
    try {
        auto& c = shared::mainConnection();
        c.IBDezeridi.setDatabaseName(banco);
        platform::db::ConnectOptions opcoes;
        opcoes.password = qEnvironmentVariable("ISC_PASSWORD");
        c.IBDezeridi.setOptions(opcoes);
        c.IBDezeridi.connect();
        platform::ui::Script::install();
        shared::setLogUserSource([] { return 1; });
        TDmDezeridi dm;
        dm.DeclaraCampos();
        people::InstalaRegrasPessoa(dm);

        const auto fim = std::chrono::steady_clock::now() + duracao;
        for (int n = 1;; ++n) {
            if (duracao.count() > 0 ? std::chrono::steady_clock::now() >= fim : n > salvamentos)
                break;
            const QString nome = QStringLiteral("Corrida %1-%2").arg(numero).arg(n);
            abreVazio(dm.IBQ_Pessoas, "CAD_PESSOA");
            abreVazio(dm.IBQ_EnderecosPessoas, "CAD_END_PESSOA");
            abreVazio(dm.IBQ_FonesContatos, "CAD_CONTATO_PESSOA");
            dm.IBQ_Pessoas.insert();
            preenche(dm.IBQ_Pessoas, {{QStringLiteral("NM_PESSOA"), nome},
                                      {QStringLiteral("TP_PESSOA"), QStringLiteral("J")},
                                      {QStringLiteral("CT_CLIENTE"), QStringLiteral("S")}});
            dm.IBQ_EnderecosPessoas.insert();
            preenche(dm.IBQ_EnderecosPessoas, {{QStringLiteral("NO_CEP"), QStringLiteral("01001000")},
                                               {QStringLiteral("ID_CIDADE"), 1},
                                               {QStringLiteral("NM_LOGRADOURO"), QStringLiteral("Rua da Corrida")},
                                               {QStringLiteral("DS_NUMERO"), QString::number(n)},
                                               {QStringLiteral("NM_BAIRRO"), QStringLiteral("Centro")}});
            dm.IBQ_FonesContatos.insert();
            preenche(dm.IBQ_FonesContatos, {{QStringLiteral("NM_CONTATO"), QStringLiteral("Contato ") + nome},
                                            {QStringLiteral("NO_FONE"), QStringLiteral("1133334444")},
                                            {QStringLiteral("NM_E_MAIL"), QStringLiteral("corrida@exemplo.com.br")}});
            try {
                people::SalvaPessoa(dm);
                escreve({QStringLiteral("SALVO"), nome});
            } catch (const platform::SilentAbort&) {
                QStringList textos;
                for (const auto& m : platform::ui::Script::shown())
                    textos << umaLinha(m.text);
                escreve({QStringLiteral("FALHOU"), nome, QStringLiteral("recusado: ") + textos.join(QStringLiteral(" | "))});
                c.IBTransaction.rollback();
            } catch (const platform::db::DatabaseError& e) {
                escreve({QStringLiteral("FALHOU"), nome, umaLinha(e.message())});
                // The failed unit of work goes whole, as the toolbar's cancel would.
                c.IBTransaction.rollback();
            }
            platform::ui::Script::clearShown();
            for (DataSet* ds : {&dm.IBQ_Pessoas, &dm.IBQ_EnderecosPessoas, &dm.IBQ_FonesContatos}) {
                if (ds->state() != platform::db::DataSetState::Browse)
                    ds->cancel();
                if (ds->updatesPending())
                    ds->cancelUpdates();
                ds->close();
            }
        }
        c.IBTransaction.commit();
        c.IBDezeridi.disconnect();
    } catch (const std::exception& e) {
        escreve({QStringLiteral("ERRO"), umaLinha(QString::fromUtf8(e.what()))});
    }
}

Resultado leResultado(const QStringList& saidas)
{
    Resultado r;
    QSet<QString> vistos;
    for (const QString& saida : saidas) {
        for (const QString& linha : saida.split(QLatin1Char('\n'))) {
            if (!linha.startsWith(QLatin1String("CORRIDA\t")))
                continue;
            const QStringList campos = linha.split(QLatin1Char('\t'));
            const QString tipo = campos.value(1);
            if (tipo == QLatin1String("SALVO")) {
                if (vistos.contains(campos.value(2)))
                    r.inesperados << QStringLiteral("reported twice: ") + campos.value(2);
                vistos.insert(campos.value(2));
                r.salvas << campos.value(2);
            } else if (tipo == QLatin1String("FALHOU")) {
                r.falhas << campos.value(2) + QStringLiteral(": ") + campos.value(3);
            } else {
                r.inesperados << QStringLiteral("station stopped: ") + campos.value(2);
            }
        }
    }
    return r;
}

namespace {

int conta(Database& db, Transaction& tr, const QString& sql)
{
    Query q(&db, &tr);
    q.setSql(sql);
    q.open();
    return q.field(0).asInteger();
}

}  // namespace

Verificacao verifica(const QString& banco, const Resultado& resultado)
{
    Verificacao v;
    {
        Database db;
        db.setDatabaseName(banco);
        platform::db::ConnectOptions opcoes;
        opcoes.password = qEnvironmentVariable("ISC_PASSWORD");
        db.setOptions(opcoes);
        db.connect();
        Transaction tr(&db);
        auto confere = [&](const QString& sql, int esperado, const QString& problema) {
            const int achado = conta(db, tr, sql);
            if (achado != esperado)
                v.problemas << QStringLiteral("%1 (%2, expected %3)").arg(problema).arg(achado).arg(esperado);
        };
        // Rows are told apart by their record key: right after a race the
        // server's garbage collector may still be moving undone versions.
        const QString nossas = QStringLiteral(" from CAD_PESSOA p where p.NM_PESSOA starting with 'Corrida '");
        v.pessoas = conta(db, tr, QStringLiteral("select count(distinct p.rdb$db_key)") + nossas);
        confere(QStringLiteral("select count(*)") + nossas, v.pessoas, QStringLiteral("a record read twice"));

        Query nomes(&db, &tr);
        nomes.setSql(QStringLiteral("select p.NM_PESSOA") + nossas);
        nomes.open();
        const QSet<QString> salvas(resultado.salvas.begin(), resultado.salvas.end());
        QStringList sobras;
        QSet<QString> guardadas;
        for (; !nomes.eof(); nomes.next()) {
            const QString nome = nomes.field(0).asString();
            if (!salvas.contains(nome))
                sobras << nome;
            guardadas.insert(nome);
        }
        if (!sobras.isEmpty())
            v.problemas << QStringLiteral("stored although reported failed: ") + sobras.join(QStringLiteral(", "));
        QStringList perdidas;
        for (const QString& nome : resultado.salvas)
            if (!guardadas.contains(nome))
                perdidas << nome;
        if (!perdidas.isEmpty())
            v.problemas << QStringLiteral("reported saved but not stored: ") + perdidas.join(QStringLiteral(", "));
        confere(QStringLiteral("select count(*) from (select p.NM_PESSOA") + nossas
                    + QStringLiteral(" group by p.NM_PESSOA having count(distinct p.rdb$db_key) > 1)"),
                0, QStringLiteral("a person stored twice"));

        // No key stored twice, in the persons and in their rows.
        for (const auto& [tabela, chave] : {std::pair{"CAD_PESSOA", "ID_PESSOA"}, std::pair{"CAD_END_PESSOA", "ID_END_PESSOA"},
                                            std::pair{"CAD_CONTATO_PESSOA", "ID_CONTATO_PESSOA"},
                                            std::pair{"CAD_PESSOA_BUSCA", "ID_PESSOA"},
                                            std::pair{"MOV_LOG_CONTROLE", "ID_LOG_CONTROLE"}}) {
            confere(QStringLiteral("select count(*) from (select %1 from %2 group by %1 having count(distinct rdb$db_key) > 1)")
                        .arg(QLatin1String(chave), QLatin1String(tabela)),
                    0, QStringLiteral("a key of %1 stored twice").arg(QLatin1String(tabela)));
        }
        confere(QStringLiteral("select count(*) from (select p.CD_PESSOA") + nossas
                    + QStringLiteral(" group by p.CD_PESSOA having count(*) > 1)"),
                0, QStringLiteral("a person's code stored twice"));

        // Each person's own rows: one insert-log row, one address, one
        // contact and a true copy of its names for the quick search.
        const QString porPessoa = QStringLiteral("select count(*)") + nossas + QStringLiteral(" and %1");
        confere(porPessoa.arg(QStringLiteral("(select count(*) from MOV_LOG_CONTROLE l where l.ID_LOG_EVENTO = 38 "
                                             "and l.ID_LOG_REGISTRO = p.ID_PESSOA) <> 1")),
                0, QStringLiteral("persons without exactly one insert-log row"));
        confere(porPessoa.arg(QStringLiteral("(select count(*) from CAD_END_PESSOA e where e.ID_PESSOA = p.ID_PESSOA) <> 1")), 0,
                QStringLiteral("persons without exactly one address"));
        confere(porPessoa.arg(QStringLiteral("(select count(*) from CAD_CONTATO_PESSOA k where k.ID_PESSOA = p.ID_PESSOA) <> 1")),
                0, QStringLiteral("persons without exactly one contact"));
        confere(porPessoa.arg(QStringLiteral(
                    "not exists (select 1 from CAD_PESSOA_BUSCA b where b.ID_PESSOA = p.ID_PESSOA"
                    " and b.NM_PESQUISA is not distinct from p.NM_PESQUISA"
                    " and b.NM_PESQUISA_MAIUSC is not distinct from upper(p.NM_PESQUISA)"
                    " and b.NM_PESSOA_MAIUSC is not distinct from upper(p.NM_PESSOA))")),
                0, QStringLiteral("persons whose quick-search copy is wrong or missing"));
        confere(QStringLiteral("select count(*) from CAD_PESSOA_BUSCA b where not exists "
                               "(select 1 from CAD_PESSOA p where p.ID_PESSOA = b.ID_PESSOA)"),
                0, QStringLiteral("quick-search copies without their person"));
        tr.commit();
        db.disconnect();
    }

    // The engine's own check of every page, record and index.
    QProcess gfix;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ISC_USER"), QStringLiteral("SYSDBA"));
    gfix.setProcessEnvironment(env);
    gfix.setProcessChannelMode(QProcess::MergedChannels);
    gfix.start(QStringLiteral("gfix"), {QStringLiteral("-v"), QStringLiteral("-full"), banco});
    if (!gfix.waitForFinished(120000)) {
        gfix.kill();
        v.problemas << QStringLiteral("gfix did not finish");
    } else {
        const QString saida = QString::fromLocal8Bit(gfix.readAll()).trimmed();
        if (gfix.exitStatus() != QProcess::NormalExit || gfix.exitCode() != 0 || !saida.isEmpty())
            v.problemas << QStringLiteral("gfix -v -full: exit %1: %2").arg(gfix.exitCode()).arg(saida);
    }
    return v;
}

}  // namespace corrida
