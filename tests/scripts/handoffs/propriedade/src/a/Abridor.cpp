// A register hands the viewer a record it never reads.
void abre(QWidget* tela)
{
    tela->setProperty("idRegistro", 5);
    tela->setProperty("lido", 1);
}
