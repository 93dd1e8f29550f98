#include "printing/UnEtiquetasTermicas.h"

#include "commercial/UnAcessoDados.h"
#include "shared/UnPortasImpressora.h"
#include "shared/UnTexto.h"

#include <algorithm>

namespace printing {

namespace {

// The label lines of one job, written out as the printer reads them.
class JobEtiqueta {
public:
    void linha(const QString& texto)
    {
        bytes_ += texto.toLatin1();
        bytes_ += "\r\n";
    }
    void linhas(std::initializer_list<const char*> fixas)
    {
        for (const char* l : fixas)
            linha(QString::fromLatin1(l));
    }
    // An EPL2 "A" or "B" record: the prefix and the data between double
    // quotes, a quote or backslash inside it escaped with a backslash.
    void campoEPL2(const char* prefixo, const QString& dado)
    {
        QString escapado;
        for (QChar c : dado) {
            if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
                escapado += QLatin1Char('\\');
            escapado += c;
        }
        linha(QString::fromLatin1(prefixo) + QLatin1Char('"') + escapado + QLatin1Char('"'));
    }
    QByteArray bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

void cabecalhoEPL2(JobEtiqueta& j, const char* comprimento, const char* densidade)
{
    j.linhas({"I8,A,001", comprimento, "q750", "S4", densidade, "ZT", "JF", "OD", "f100", "N"});
}

// The product label of 50 x 50 mm, the same in the product register and for
// a document's items.
QByteArray etiquetaProduto50(const QString& empresa, const QString& produto, const QString& codigo,
                             int quantidade)
{
    JobEtiqueta j;
    cabecalhoEPL2(j, "Q480,024", "D7");
    j.campoEPL2("A0,10,0,4,1,1,N,", empresa);
    j.campoEPL2("A0,100,0,4,1,1,N,", produto.mid(0, 45));
    j.campoEPL2("A0,130,0,4,1,1,N,", produto.mid(45, 45));
    j.campoEPL2("A0,160,0,4,1,1,N,", produto.mid(90, 45));
    j.campoEPL2("A120,270,0,3,1,1,N,", codigo.trimmed());
    j.campoEPL2("B120,300,0,1A,3,3,100,N,", codigo.trimmed());
    j.linha(QStringLiteral("P%1").arg(quantidade));
    return j.bytes();
}

int quantidadeInteira(const platform::Decimal& q) { return static_cast<int>(std::max<std::int64_t>(0, q.truncated())); }

// One 40 x 40 label at column x (410 on the right, 70 on the left; the left
// bar code is printed with rotation field 4).
void etiqueta40(JobEtiqueta& j, const ItemEtiqueta& item, bool direita)
{
    const QString x = direita ? QStringLiteral("410") : QStringLiteral("70");
    const auto campo = [&](char registro, const char* resto, const QString& dado) {
        j.campoEPL2((QLatin1Char(registro) + x + QLatin1String(resto)).toLatin1().constData(), dado);
    };
    const QString produto = RemoveAspas(item.produto);
    campo('A', ",10,0,4,1,1,N,", item.empresa.mid(0, 18));
    campo('A', ",50,0,4,1,1,N,", item.empresa.mid(18, 18));
    campo('A', ",86,0,3,1,1,N,", produto.mid(0, 21));
    campo('A', ",116,0,3,1,1,N,", produto.mid(21, 21));
    campo('A', ",146,0,3,1,1,N,", produto.mid(42, 21));
    campo('B', direita ? ",175,0,1E,2,5,100,N," : ",175,4,1E,2,5,100,N,", item.codigo.trimmed());
    campo('A', ",288,0,3,1,1,N,", item.codigo.trimmed());
}

}  // namespace

QByteArray EtiquetaEPL2Produto(const QString& empresa, const QString& produto, const QString& codigo, int quantidade)
{
    return etiquetaProduto50(empresa, produto, codigo, quantidade);
}

QByteArray EtiquetaPPLAProduto(const QString& produto, const QString& codigo, const QString& lote, int quantidade)
{
    JobEtiqueta j;
    j.linha(QString(QChar(2)) + QLatin1Char('L'));
    j.linhas({"H17", "D11", "121100200150010Lote:"});
    j.linha(QStringLiteral("121100200150050") + lote.trimmed());
    j.linha(QStringLiteral("121100200000010") + produto.mid(0, 45));
    j.linha(QStringLiteral("1A0003500250010") + codigo.trimmed().toUpper());
    j.linha(QStringLiteral("Q%1").arg(std::max(0, quantidade), 4, 10, QLatin1Char('0')));
    j.linha(QStringLiteral("E"));
    return j.bytes();
}

QList<QByteArray> EtiquetasZebra40x40(const QList<ItemEtiqueta>& itens)
{
    QList<QByteArray> jobs;
    JobEtiqueta job;
    bool aberto = false;
    for (const ItemEtiqueta& item : itens) {
        for (int n = quantidadeInteira(item.quantidade); n > 0; --n) {
            if (!aberto) {
                job = JobEtiqueta();
                cabecalhoEPL2(job, "Q320,024", "D30");
                etiqueta40(job, item, true);
                aberto = true;
            } else {
                etiqueta40(job, item, false);
                job.linha(QStringLiteral("P1"));
                jobs << job.bytes();
                aberto = false;
            }
        }
    }
    if (aberto) {
        job.linha(QStringLiteral("P1"));
        jobs << job.bytes();
    }
    return jobs;
}

QList<QByteArray> EtiquetasZebra50x50(const QList<ItemEtiqueta>& itens)
{
    QList<QByteArray> jobs;
    for (const ItemEtiqueta& item : itens)
        jobs << etiquetaProduto50(item.empresa, item.produto, item.codigo, quantidadeInteira(item.quantidade));
    return jobs;
}

QList<ItemEtiqueta> ItensEtiquetaDocumento(int idNfComercio, int idItem)
{
    QList<ItemEtiqueta> itens;
    platform::db::Rows r = platform::db::open(
        commercial::transacaoTelas(),
        QStringLiteral("select nossa_emp.nm_pesquisa, mci.nm_produto, cp.cd_produto, mci.qt_produto from "
                       "mov_nf_comercio_item mci inner join mov_nf_comercio mc on (mc.id_nf_comercio = "
                       "mci.id_nf_comercio) inner join cad_pessoa nossa_emp on nossa_emp.id_pessoa = mc.id_empresa "
                       "inner join cad_produto cp on (cp.id_produto = mci.id_produto) where mci.id_nf_comercio = :id "
                       "and (:item = 0 or mci.id_nf_comercio_item = :item) order by mci.no_item, "
                       "mci.id_nf_comercio_item"),
        {{"id", idNfComercio}, {"item", idItem}});
    for (; !r.eof(); r.next())
        itens << ItemEtiqueta{r[0].asString(), r[1].asString(), r[2].asString(), r[3].asDecimal()};
    return itens;
}

QString EnviaEtiquetas(const QString& porta, const QList<QByteArray>& jobs)
{
    const auto falha = [&](const QString& motivo) {
        return QStringLiteral("As etiquetas não foram impressas na porta ") + porta + QStringLiteral(": ") + motivo
               + QStringLiteral(". Verifique a saída configurada para esta porta (ImpressorasMatriciais).");
    };
    const platform::printer::DestinoBruto destino = shared::DestinoPortaImpressora(porta);
    if (!destino.configurado())
        return falha(QStringLiteral("nenhuma saída configurada"));
    try {
        for (const QByteArray& job : jobs)
            platform::printer::enviaBruto(destino, job);
    } catch (const platform::printer::ErroSaidaBruta& e) {
        return falha(QString::fromStdString(e.what()));
    }
    return QString();
}

}  // namespace printing
